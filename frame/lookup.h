// The builder tables of every item kind, and the lookup of one name in them.
#pragma once

#include "frame/builders.h"
#include "frame/relation_table.h"

namespace frame {

const VariableEntry* find_variable(Name name);
const CommandEntry* find_command(Name name);
const ArrayEntry* find_array(Name name);
const CollectionEntry* find_collection(Name name);
const MenuEntry* find_menu(Name name);
const MethodEntry* find_method(Name name);
const catalogue::Relation* find_relation(Name name);

}  // namespace frame
