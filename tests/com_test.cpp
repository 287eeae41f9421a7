// The COM layer: strings, variants and their comparison, error info, the
// class table and the automation collection.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "com/collection.h"
#include "com/compare.h"
#include "com/convert.h"
#include "com/ptr.h"
#include "com/text.h"

namespace {

using com::Bstr;
using com::Order;
using com::Variant;

// A default Bstr holds a null BSTR, while one built from u"" holds an allocated string of length
// zero. SysStringLen reports 0 for both, so only is_null tells them apart. Copying the empty one
// has to keep it non-null rather than turning it into null.
TEST(Bstr, NullAndEmptyAreDifferentValues) {
    Bstr null;
    Bstr empty(u"");
    EXPECT_TRUE(null.is_null());
    EXPECT_FALSE(empty.is_null());
    EXPECT_EQ(SysStringLen(null.get()), 0u);
    EXPECT_EQ(SysStringLen(empty.get()), 0u);
    EXPECT_EQ(empty.get()[0], 0);
    // As on the platform, allocating from a null source gives a null BSTR, not an empty one.
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    Bstr copy(empty);
    EXPECT_FALSE(copy.is_null());
}

// Each character here is one UTF-16 unit: m ³ / h space Ä space é puts ³ at 1, Ä at 5 and é at 7,
// giving 8 units and 16 bytes. The terminating zero sits at index 8, just past the counted length.
TEST(Bstr, HoldsUtf16CodeUnitsWithLengthPrefix) {
    Bstr s(u"m³/h Ä é");
    ASSERT_EQ(SysStringLen(s.get()), 8u);
    EXPECT_EQ(SysStringByteLen(s.get()), 16u);
    EXPECT_EQ(s.get()[1], char16_t{0x00B3});
    EXPECT_EQ(s.get()[5], char16_t{0x00C4});
    EXPECT_EQ(s.get()[7], char16_t{0x00E9});
    EXPECT_EQ(s.get()[8], 0);
    // Embedded zeros are part of the string.
    const char16_t withZero[] = {u'a', 0, u'b'};
    // The length comes from the view, so the zero at index 1 is kept and counted: 3 units, not 1.
    Bstr z(std::u16string_view(withZero, 3));
    EXPECT_EQ(SysStringLen(z.get()), 3u);
    // In UTF-8 each of the three non-ASCII characters takes two bytes (³ is C2 B3, Ä is C3 84, é
    // is C3 A9). Converting back must give the same eight units.
    EXPECT_EQ(com::utf8(s.str()), "m\xC2\xB3/h \xC3\x84 \xC3\xA9");
    EXPECT_EQ(com::utf16("m\xC2\xB3/h \xC3\x84 \xC3\xA9"), s.str());
}

// Copying a text Variant allocates a new BSTR with the same content, so the two never share a
// pointer. The raw VARIANT then shows that VariantCopy and VariantClear manage their own copy and
// reset the type to VT_EMPTY.
TEST(Variant, CopyAndClearOwnStringsAndObjects) {
    Variant text = Variant::text(u"abc");
    Variant copy(text);
    EXPECT_NE(copy.get().bstrVal, text.get().bstrVal);
    EXPECT_EQ(com::str(copy.get().bstrVal), u"abc");
    VARIANT raw;
    VariantInit(&raw);
    EXPECT_EQ(raw.vt, VT_EMPTY);
    EXPECT_EQ(VariantCopy(&raw, &text.get()), S_OK);
    EXPECT_EQ(VariantClear(&raw), S_OK);
    EXPECT_EQ(raw.vt, VT_EMPTY);
}

// One comparison per row; name is streamed with each failure so the failing row can be found.
struct CompareCase {
    const char* name;
    Variant lhs;
    Variant rhs;
    Order expected;
};

// Builds a VT_BYREF | VT_I4 value by hand that points at the caller's LONG. Clearing a
// by-reference VARIANT does not free the target, so p must stay valid for as long as the Variant
// is used.
Variant byref_i4(LONG* p) {
    Variant v;
    v.get().vt = VT_BYREF | VT_I4;
    v.get().plVal = p;
    return v;
}

// compare orders values by number, whatever their subtypes. VT_EMPTY counts as 0, true as -1 and
// false as 0, and text is parsed with its surrounding blanks. A by-reference value is followed to
// its target, and a NaN gives unordered rather than less, equal or greater.
TEST(Compare, NumbersByValueAcrossSubtypes) {
    // Static, so the pointer stored by byref_i4 outlives the cases array.
    static LONG sixty = 60;
    const CompareCase cases[] = {
        {"empty is zero", Variant(), Variant::i2(0), Order::equal},
        {"empty below one", Variant(), Variant::i2(1), Order::less},
        {"i2", Variant::i2(30), Variant::i2(30), Order::equal},
        {"i2 negative", Variant::i2(-1), Variant::i2(0), Order::less},
        {"i4 beyond i2", Variant::i4(70000), Variant::i2(32767), Order::greater},
        {"ui1", Variant::ui1(255), Variant::i2(255), Order::equal},
        {"r4", Variant::r4(1.5f), Variant::i2(1), Order::greater},
        {"r8 fraction", Variant::r8(0.01), Variant::i2(0), Order::greater},
        {"r8 whole", Variant::r8(2.0), Variant::i2(2), Order::equal},
        {"bool true is -1", Variant::boolean(true), Variant::i2(-1), Order::equal},
        {"bool false is 0", Variant::boolean(false), Variant::i2(0), Order::equal},
        {"numeric string", Variant::text(u" 30 "), Variant::i2(30), Order::equal},
        {"decimal string", Variant::text(u"2.5"), Variant::i2(2), Order::greater},
        {"by reference", byref_i4(&sixty), Variant::i2(60), Order::equal},
        {"nan", Variant::r8(std::numeric_limits<double>::quiet_NaN()), Variant::i2(0), Order::unordered},
    };
    // The order comes back through the out parameter; the HRESULT only says whether a comparison
    // was possible.
    for (const auto& c : cases) {
        Order order;
        ASSERT_EQ(com::compare(c.lhs.get(), c.rhs.get(), &order), S_OK) << c.name;
        EXPECT_EQ(order, c.expected) << c.name;
    }
}

// Null, non-numeric text, empty text and objects have no number. Each one fails with
// DISP_E_TYPEMISMATCH on either side of the comparison. The overload without an out parameter
// reports the same failure by throwing com::Error.
TEST(Compare, UnusableValuesFailCleanly) {
    com::Ptr<IAutomationCollection> object = com::make_collection();
    const Variant unusable[] = {Variant::null(), Variant::text(u"abc"), Variant::text(u""),
                                Variant::object(object.get())};
    for (const auto& v : unusable) {
        Order order = Order::equal;
        EXPECT_EQ(com::compare(v.get(), Variant::i2(0).get(), &order), DISP_E_TYPEMISMATCH) << v.type();
        EXPECT_EQ(com::compare(Variant::i2(0).get(), v.get(), &order), DISP_E_TYPEMISMATCH) << v.type();
        EXPECT_THROW(com::compare(v.get(), Variant::i2(0).get()), com::Error);
    }
}

// An empty value becomes empty text, 1e21 is written in exponent form as 1E+21 and a boolean
// becomes True. A null value has no text, so text_of throws.
TEST(Convert, ValuesAsText) {
    const std::pair<Variant, std::u16string> cases[] = {
        {Variant(), u""},           {Variant::text(u"m³"), u"m³"}, {Variant::i2(-5), u"-5"},
        {Variant::i4(70000), u"70000"}, {Variant::ui1(7), u"7"},   {Variant::r8(0.5), u"0.5"},
        {Variant::r8(1e21), u"1E+21"},  {Variant::r4(1.5f), u"1.5"}, {Variant::boolean(true), u"True"}};
    for (const auto& [v, text] : cases) EXPECT_EQ(com::text_of(v.get()), text);
    EXPECT_THROW(com::text_of(Variant::null().get()), com::Error);
}

// SetErrorInfo stores the object for the thread and GetErrorInfo hands it over. The help file was
// never set, so it reads back as null, not as an empty string.
TEST(ErrorInfo, RoundTripsSourceAndDescriptionOnce) {
    com::Ptr<ICreateErrorInfo> create;
    ASSERT_EQ(CreateErrorInfo(create.put()), S_OK);
    // SetSource and SetDescription take a non-const LPOLESTR, so the constant text is cast.
    create->SetSource(const_cast<LPOLESTR>(com::ole(u"BinaryShift.RShift")));
    create->SetDescription(const_cast<LPOLESTR>(com::ole(u"wrong data type")));
    auto info = create.as<IErrorInfo>();
    ASSERT_TRUE(info);
    ASSERT_EQ(SetErrorInfo(0, info.get()), S_OK);

    com::Ptr<IErrorInfo> got;
    ASSERT_EQ(GetErrorInfo(0, got.put()), S_OK);
    Bstr source, description, helpFile;
    got->GetSource(source.put());
    got->GetDescription(description.put());
    got->GetHelpFile(helpFile.put());
    EXPECT_EQ(source.str(), u"BinaryShift.RShift");
    EXPECT_EQ(description.str(), u"wrong data type");
    EXPECT_TRUE(helpFile.is_null());
    // Taking it clears it.
    com::Ptr<IErrorInfo> again;
    EXPECT_EQ(GetErrorInfo(0, again.put()), S_FALSE);
    EXPECT_FALSE(again);
}

// A class whose objects are collections, to exercise the class table.
class CollectionFactory final : public IClassFactory {
public:
    // Answers only IUnknown and IClassFactory; for any other interface the out pointer is nulled
    // before E_NOINTERFACE is returned.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        if (riid == IID_IUnknown || riid == IID_IClassFactory) {
            *ppv = this;
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    // The counts never delete anything, because the factory lives on the test's stack. refs only
    // records how many references the class table holds.
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
    ULONG STDMETHODCALLTYPE Release() override { return --refs; }
    // A new collection is asked for riid, so an interface the collection lacks fails with
    // E_NOINTERFACE, as the IID_IPicture request below expects.
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override {
        if (outer) return CLASS_E_NOAGGREGATION;
        return com::make_collection()->QueryInterface(riid, ppv);
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
    // Starts at 1 for the stack owner, so a registration shows as 2.
    ULONG refs = 1;
};

// An unregistered CLSID gives REGDB_E_CLASSNOTREG. Registering takes one reference on the factory
// (1 to 2), and revoking gives it back (2 to 1). After that the cookie is no longer valid and the
// class is unknown again.
TEST(ClassTable, CreatesRegisteredClassesUntilRevoked) {
    constexpr CLSID clsid = {0x11111111, 0x2222, 0x3333, {4, 4, 4, 4, 4, 4, 4, 4}};
    CollectionFactory factory;
    com::Ptr<IAutomationCollection> c;
    EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IAutomationCollection::iid, c.put_void()),
              REGDB_E_CLASSNOTREG);

    DWORD cookie = 0;
    ASSERT_EQ(CoRegisterClassObject(clsid, &factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie), S_OK);
    EXPECT_EQ(factory.refs, 2u);
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IAutomationCollection::iid, c.put_void()),
              S_OK);
    EXPECT_TRUE(c);
    com::Ptr<IUnknown> wrong;
    EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IPicture, wrong.put_void()),
              E_NOINTERFACE);

    ASSERT_EQ(CoRevokeClassObject(cookie), S_OK);
    EXPECT_EQ(factory.refs, 1u);
    EXPECT_EQ(CoRevokeClassObject(cookie), E_INVALIDARG);
    EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IAutomationCollection::iid, c.put_void()),
              REGDB_E_CLASSNOTREG);
}

// Items keep their insertion order and are reached by a 1-based index or by key. A second Add with
// a key already present fails with E_INVALIDARG and leaves the count at 2. An index past the end
// gives DISP_E_BADINDEX, and the key of an item added without one is null.
TEST(Collection, KeepsOrderAndKeys) {
    auto c = com::make_collection();
    Variant one = Variant::i2(1), two = Variant::text(u"two");
    ASSERT_EQ(c->Add(&one.get(), Bstr(u"first").get()), S_OK);
    ASSERT_EQ(c->Add(&two.get(), nullptr), S_OK);
    EXPECT_EQ(c->Add(&one.get(), Bstr(u"first").get()), E_INVALIDARG);
    LONG count = 0;
    c->get_Count(&count);
    EXPECT_EQ(count, 2);
    Variant got;
    ASSERT_EQ(c->Item(&Variant::i4(2).get(), got.put()), S_OK);
    EXPECT_EQ(com::str(got.get().bstrVal), u"two");
    ASSERT_EQ(c->Item(&Variant::text(u"first").get(), got.put()), S_OK);
    EXPECT_EQ(got.get().iVal, 1);
    EXPECT_EQ(c->Item(&Variant::i4(3).get(), got.put()), DISP_E_BADINDEX);
    Bstr key;
    c->Key(2, key.put());
    EXPECT_TRUE(key.is_null());
}

// The registration store and icon pictures are this layer's own.
#ifndef _WIN32
TEST(Registry, SetsReadsAndDeletesTrees) {
    // Key paths and value names are matched ignoring case, and a null value name stands for the
    // key's default value. Deleting a tree removes its subkeys, so the InprocServer32 key is gone
    // as well. Reading from it then gives REGDB_E_KEYMISSING, and a second delete answers S_FALSE.
    const auto key = com::ole(u"CLSID\\{TEST}\\InprocServer32");
    ASSERT_EQ(ComRegSetValue(key, nullptr, com::ole(u"/x/y.so")), S_OK);
    ASSERT_EQ(ComRegSetValue(key, com::ole(u"ThreadingModel"), com::ole(u"Apartment")), S_OK);
    EXPECT_EQ(ComRegKeyExists(com::ole(u"clsid\\{test}")), S_OK);
    Bstr v;
    ASSERT_EQ(ComRegGetValue(key, com::ole(u"threadingmodel"), v.put()), S_OK);
    EXPECT_EQ(v.str(), u"Apartment");
    EXPECT_EQ(ComRegDeleteTree(com::ole(u"CLSID\\{TEST}")), S_OK);
    EXPECT_EQ(ComRegKeyExists(key), S_FALSE);
    EXPECT_EQ(ComRegGetValue(key, nullptr, v.put()), REGDB_E_KEYMISSING);
    EXPECT_EQ(ComRegDeleteTree(com::ole(u"CLSID\\{TEST}")), S_FALSE);
}

TEST(Picture, ReportsSizeInHimetricAndPixels) {
    // Three bytes per pixel, matching the 24 bits per pixel checked below.
    std::vector<BYTE> pixels(32 * 32 * 3, 0x80);
    com::Ptr<IPicture> p;
    ASSERT_EQ(CreateIconPicture(32, 32, pixels.data(), p.put()), S_OK);
    SHORT type = 0;
    LONG w = 0, h = 0;
    p->get_Type(&type);
    p->get_Width(&w);
    p->get_Height(&h);
    EXPECT_EQ(type, PICTYPE_ICON);
    // The size is given in HIMETRIC units of 0.01 mm at 96 pixels per inch: 32 px is 32/96 in, or
    // about 8.467 mm, which rounds to 847.
    EXPECT_EQ(w, 847);
    EXPECT_EQ(h, 847);
    auto bits = p.as<IPictureBits>();
    ASSERT_TRUE(bits);
    SHORT bpp = 0;
    bits->get_BitsPerPixel(&bpp);
    EXPECT_EQ(bpp, 24);
    // A zero width is rejected instead of making an empty picture.
    EXPECT_EQ(CreateIconPicture(0, 32, pixels.data(), p.put()), E_INVALIDARG);
}
#endif

}  // namespace
