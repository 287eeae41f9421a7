// The refresh relations: one builder for every row of the relation table.
#pragma once

#include "frame/relation_table.h"
#include "kit/kit.h"

namespace frame {

// RefreshSpecifier_<relation>: a new refresh list filled with the row's
// refresh items, then a new trigger list with its triggers, each item a new
// reference of kind 0 appended to the list taken back from obj.
void RefreshSpecifier(const catalogue::Relation& row, IDDRefreshRelation* obj);

}  // namespace frame
