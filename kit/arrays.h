// Item arrays and collections.
#pragma once

#include "kit/core.h"

// Declared ahead so that IDDItemArray and IDDItemCollection can name their element and member
// interfaces before these are defined below.
struct IDDElements;
struct IDDElement;
struct IDDMembers;
struct IDDMember;

// An item array: a reference that names it, a help text, and an element list that SetElements
// hands over and get_Elements reads back; get_Item gives the same item as a generic IDDItem.
struct IDDItemArray : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetReference(IDDReference* reference) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Item(IDDItem** item) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetHelp(BSTR help) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetElements(IDDElements* elements) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Elements(IDDElements** elements) = 0;
    // The identifier that QueryInterface is asked with to reach this interface from any IUnknown.
    static constexpr IID iid = {0x950A78E5, 0x8F09, 0x50A4, {0x86, 0xBA, 0x93, 0x72, 0x80, 0x22, 0xF5, 0x4B}};

protected:
    // Protected and non-virtual: a holder of this pointer cannot delete the object through it, so
    // the object's lifetime stays with AddRef and Release.
    ~IDDItemArray() = default;
};

struct IDDElements : IUnknown {
    // before and after follow kit::Position; on a list of three, Add(e, 2, 0) makes e the second
    // entry and Add(e, 0, 2) makes it the third.
    virtual HRESULT STDMETHODCALLTYPE Add(IDDElement* element, LONG before, LONG after) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
    // index counts from 1, so the last element sits at the index that get_Count answers.
    virtual HRESULT STDMETHODCALLTYPE get_Item(LONG index, IDDElement** element) = 0;
    static constexpr IID iid = {0xE06CC1EA, 0x6AFE, 0x549F, {0xB2, 0x4D, 0xC9, 0xCE, 0x8F, 0xC9, 0x86, 0x28}};

protected:
    ~IDDElements() = default;
};

struct IDDElement : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetElementIndex(SHORT index) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ElementIndex(SHORT* index) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetReference(IDDReference* reference) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetDescription(BSTR text) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetHelp(BSTR text) = 0;
    static constexpr IID iid = {0xF8975036, 0x50BB, 0x5AB7, {0x87, 0x22, 0xA6, 0xE9, 0x16, 0x93, 0x82, 0xAE}};

protected:
    ~IDDElement() = default;
};

// Built like IDDItemArray, but with a label in place of help, and with named members in place of
// indexed elements; IKernel::GetCollectionMember looks members up by name.
struct IDDItemCollection : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetReference(IDDReference* reference) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Item(IDDItem** item) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetLabel(BSTR label) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetMembers(IDDMembers* members) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Members(IDDMembers** members) = 0;
    static constexpr IID iid = {0x263F0F09, 0x79C7, 0x5727, {0xA7, 0x1C, 0x16, 0xD7, 0xC8, 0x18, 0xB1, 0xAE}};

protected:
    ~IDDItemCollection() = default;
};

// Add here takes no position, unlike IDDElements::Add, so members keep the order in which they
// were added.
struct IDDMembers : IUnknown {
    // Appends.
    virtual HRESULT STDMETHODCALLTYPE Add(IDDMember* member) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Item(LONG index, IDDMember** member) = 0;
    static constexpr IID iid = {0xE6D5CA8E, 0x6585, 0x5E2E, {0x97, 0x54, 0x2F, 0xA2, 0x8B, 0x5C, 0x78, 0x68}};

protected:
    ~IDDMembers() = default;
};

struct IDDMember : IUnknown {
    // A member's name is the string that a lookup by member name uses to pick it out within its
    // collection.
    virtual HRESULT STDMETHODCALLTYPE SetName(BSTR name) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetReference(IDDReference* reference) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetDescription(BSTR text) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetHelp(BSTR text) = 0;
    static constexpr IID iid = {0xE7358BF0, 0x47EB, 0x5EC6, {0xB9, 0x2A, 0x18, 0x49, 0x44, 0x42, 0xDD, 0xA3}};

protected:
    ~IDDMember() = default;
};
