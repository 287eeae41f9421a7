// A menu and its items.
#pragma once

#include "kit/core.h"

// Declared ahead so that IDDMenu can name its item list before it is defined below.
struct IDDMenuItems;
struct IDDMenuItem;

// A menu: a label and an item list that SetItems hands over and get_Items reads back; get_Item
// gives the menu as a generic IDDItem.
struct IDDMenu : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetReference(IDDReference* reference) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Item(IDDItem** item) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetLabel(BSTR label) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetItems(IDDMenuItems* items) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Items(IDDMenuItems** items) = 0;
    static constexpr IID iid = {0x43E88540, 0xB3FB, 0x5340, {0x8A, 0x00, 0x0C, 0xCD, 0x49, 0x7E, 0x62, 0x40}};

protected:
    ~IDDMenu() = default;
};

struct IDDMenuItems : IUnknown {
    // before and after follow kit::Position; on a list of two, Add(i, 0, 1) puts the new item
    // between the first and second entries.
    virtual HRESULT STDMETHODCALLTYPE Add(IDDMenuItem* item, LONG before, LONG after) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Item(LONG index, IDDMenuItem** item) = 0;
    static constexpr IID iid = {0x89693D5F, 0xEE29, 0x5A49, {0x83, 0x86, 0xFE, 0xA1, 0xD7, 0x3E, 0xEF, 0x06}};

protected:
    ~IDDMenuItems() = default;
};

struct IDDMenuItem : IUnknown {
    // A null reference: the item names nothing.
    virtual HRESULT STDMETHODCALLTYPE SetReference(IDDReference* reference) = 0;
    // index is a qualifier number from kit::MenuQualifier, 0 or 1; each call turns one qualifier
    // on or off.
    virtual HRESULT STDMETHODCALLTYPE SetQualifier(LONG index, VARIANT_BOOL on) = 0;
    static constexpr IID iid = {0x37869545, 0xABF1, 0x594F, {0x9D, 0xA5, 0xA8, 0xAE, 0x3E, 0x08, 0xD6, 0x54}};

protected:
    ~IDDMenuItem() = default;
};
