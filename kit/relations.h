// Refresh relations, and the item kinds that the description does not use.
#pragma once

#include "kit/core.h"

// Declared ahead so that IDDRefreshRelation can name its two lists before IDDRelationItems is
// defined below.
struct IDDRelationItems;

// A refresh relation holds two reference lists, the items it refreshes and the items that trigger
// it; each list is set whole and read back on its own.
struct IDDRefreshRelation : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetReference(IDDReference* reference) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Item(IDDItem** item) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetRefreshItems(IDDRelationItems* items) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RefreshItems(IDDRelationItems** items) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetTriggerItems(IDDRelationItems* items) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_TriggerItems(IDDRelationItems** items) = 0;
    static constexpr IID iid = {0x847176CE, 0x55F0, 0x5F7B, {0x9A, 0x66, 0x90, 0xA4, 0xDD, 0x7C, 0x77, 0x58}};

protected:
    ~IDDRefreshRelation() = default;
};

// Entries are plain IDDReference objects, unlike the element, member and menu-item lists, whose
// entries each wrap a reference in an object of their own.
struct IDDRelationItems : IUnknown {
    // Appends.
    virtual HRESULT STDMETHODCALLTYPE Add(IDDReference* reference) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Item(LONG index, IDDReference** reference) = 0;
    static constexpr IID iid = {0x9255CD02, 0x9298, 0x5CC6, {0x96, 0x36, 0x0B, 0xB2, 0xC0, 0x44, 0x5F, 0x88}};

protected:
    ~IDDRelationItems() = default;
};

// This interface, like the unit and write-as-one relations below, has only its identifier and a
// protected destructor, so the description passes these objects through without calling anything
// on them.
struct IDDEditDisplay : IUnknown {
    static constexpr IID iid = {0x271DFB51, 0x94A0, 0x5EF9, {0x92, 0xE8, 0x41, 0x99, 0x35, 0xF8, 0x0E, 0x0C}};

protected:
    ~IDDEditDisplay() = default;
};

struct IDDUnitRelation : IUnknown {
    static constexpr IID iid = {0x03AAAEB8, 0x6FF6, 0x599F, {0x89, 0x5D, 0xA6, 0x49, 0x9E, 0x9D, 0x98, 0xAA}};

protected:
    ~IDDUnitRelation() = default;
};

struct IDDWriteAsOneRelation : IUnknown {
    static constexpr IID iid = {0xA441BE4C, 0xC13F, 0x59B2, {0xA2, 0x04, 0x83, 0x0A, 0x84, 0x36, 0x44, 0x6F}};

protected:
    ~IDDWriteAsOneRelation() = default;
};
