// A HART command and its parts.
#pragma once

#include "kit/core.h"

// Declared ahead so that IDDHartCommand and IDDTransaction can name their lists and entries before
// these are defined below.
struct IDDTransactions;
struct IDDTransaction;
struct IDDDataItems;
struct IDDDataItem;
struct IDDResponseCodes;
struct IDDResponseCode;

// A HART command item: a number, an operation from kit::HartOperation, a transaction list and a
// response-code list; there is no SetTransactions, so transactions are added to the list that
// get_Transactions returns.
struct IDDHartCommand : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetReference(IDDReference* reference) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Item(IDDItem** item) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetNumber(SHORT number) = 0;
    // operation is 0 read, 1 write or 2 command, by kit::HartOperation.
    virtual HRESULT STDMETHODCALLTYPE SetOperation(LONG operation) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Transactions(IDDTransactions** transactions) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetResponseCodes(IDDResponseCodes* codes) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ResponseCodes(IDDResponseCodes** codes) = 0;
    static constexpr IID iid = {0x1B3A8781, 0x7776, 0x55A8, {0xB5, 0xE8, 0x3C, 0x4A, 0xA0, 0x9D, 0x62, 0xDD}};

protected:
    // Protected and non-virtual, as on every kit interface: the object is freed through Release,
    // never by delete on this pointer.
    ~IDDHartCommand() = default;
};

struct IDDTransactions : IUnknown {
    // Add takes no position, unlike IDDDataItems::Add, so transactions keep the order in which
    // they were added.
    virtual HRESULT STDMETHODCALLTYPE Add(IDDTransaction* transaction) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Item(LONG index, IDDTransaction** transaction) = 0;
    static constexpr IID iid = {0xCF77A439, 0xFE8F, 0x5E03, {0xAC, 0x07, 0x47, 0x39, 0x2F, 0x84, 0x3A, 0x37}};

protected:
    ~IDDTransactions() = default;
};

// One numbered transaction, holding two separate data-item lists: the request and the reply, each
// set whole and read back.
struct IDDTransaction : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetNumber(SHORT number) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetRequest(IDDDataItems* items) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Request(IDDDataItems** items) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetReply(IDDDataItems* items) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Reply(IDDDataItems** items) = 0;
    static constexpr IID iid = {0x316D2F97, 0xE4E8, 0x5009, {0x83, 0x93, 0x19, 0x48, 0x52, 0x6F, 0x9F, 0xD7}};

protected:
    ~IDDTransaction() = default;
};

struct IDDDataItems : IUnknown {
    // before and after follow kit::Position, so Add(item, 1, 0) puts the item at the front of the
    // request or reply, and Add(item, 0, 0) appends it.
    virtual HRESULT STDMETHODCALLTYPE Add(IDDDataItem* item, LONG before, LONG after) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Item(LONG index, IDDDataItem** item) = 0;
    static constexpr IID iid = {0xB4924D84, 0x0A28, 0x5C21, {0x94, 0xF4, 0x7E, 0xCE, 0x6B, 0x97, 0xA2, 0x7B}};

protected:
    ~IDDDataItems() = default;
};

// SetKind chooses between kit::DataItemKind constant (0) and reference (1); SetConstant gives a
// constant item its VARIANT value, and SetReference names what a reference item stands for.
struct IDDDataItem : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetKind(LONG kind) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetConstant(VARIANT value) = 0;
    // A null reference: the item names nothing.
    virtual HRESULT STDMETHODCALLTYPE SetReference(IDDReference* reference) = 0;
    // A LONG mask, together with the info and index flags below, is kept on the data item for the
    // kit to read.
    virtual HRESULT STDMETHODCALLTYPE SetMask(LONG mask) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetInfoFlag(VARIANT_BOOL on) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetIndexFlag(VARIANT_BOOL on) = 0;
    static constexpr IID iid = {0x82FF439E, 0xE785, 0x588C, {0x9D, 0x9E, 0x8F, 0xE6, 0x99, 0x7F, 0x96, 0x4A}};

protected:
    ~IDDDataItem() = default;
};

struct IDDResponseCodes : IUnknown {
    // Add takes no position, so response codes keep the order in which they were added.
    virtual HRESULT STDMETHODCALLTYPE Add(IDDResponseCode* code) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Item(LONG index, IDDResponseCode** code) = 0;
    static constexpr IID iid = {0x9F64A9DB, 0x8B52, 0x5549, {0xAE, 0xF1, 0x72, 0x27, 0xC7, 0x22, 0xF5, 0xFE}};

protected:
    ~IDDResponseCodes() = default;
};

struct IDDResponseCode : IUnknown {
    // value is the SHORT code; its type comes from kit::ResponseType, where 0 is success and 2, 3,
    // 4 and 6 are the other types in use.
    virtual HRESULT STDMETHODCALLTYPE SetValue(SHORT value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetType(LONG type) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetDescription(BSTR text) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetHelp(BSTR text) = 0;
    static constexpr IID iid = {0x3329F0BA, 0x883B, 0x56E9, {0x82, 0x67, 0xFB, 0x9A, 0xD8, 0xFB, 0xA0, 0xEA}};

protected:
    ~IDDResponseCode() = default;
};
