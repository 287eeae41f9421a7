/* The component's identity as its resources carry it. Plain macros, so that
   both the C++ sources and the Windows resource script can include this. */
#ifndef QIRMVS_RESOURCES_IDENTITY_H
#define QIRMVS_RESOURCES_IDENTITY_H

#define QIR_PROJECT_NAME "QIRMVS_H7B3E0305"
#define QIR_SERVER_NAME "QIRMVS_H7B3E0305.dll"
#define QIR_COMPANY_NAME "Morvanta"
#define QIR_PRODUCT_NAME "Duvekta Flow / 47 / V1.04.0x"
#define QIR_FILE_VERSION_TEXT "1.04.0188"
#define QIR_PRODUCT_VERSION_TEXT "1.4.188.39"
#define QIR_FILE_VERSION_BINARY 1, 4, 188, 39
#define QIR_PRODUCT_VERSION_BINARY 1, 4, 0, 188
#define QIR_INTERNAL_NAME "QIRMVS_H7B3E0305"
#define QIR_ORIGINAL_FILENAME "QIRMVS_H7B3E0305.dll"

/* Resource identifiers. */
#define QIR_ICON_MANUFACTURER 100
#define QIR_ICON_DEVICE 101
#define QIR_STRING_MAKER 1000
#define QIR_STRING_MAKER_TEXT "MORVANTA"
#define QIR_TYPELIB 1

/* Class, interface and library identifiers (text form for the registry and
   the type library; binary form in frame/identifiers.h). */
#define QIR_CLSID_KERNELINFORMATION_TEXT "{267AC76D-CC43-5E3C-82F5-E10F20ADB537}"
#define QIR_CLSID_DDDATAMODEL_TEXT "{FD6E7975-9C80-582C-BE5D-5C0CF31D3100}"
#define QIR_IID_KERNELINFORMATION_TEXT "{5D5D27D5-49FE-579D-A0B9-8B28ECC61BC4}"
#define QIR_IID_DDDATAMODEL_TEXT "{0DD20D12-85D7-523E-930E-91C6359C47DF}"
#define QIR_LIBID_TEXT "{C058E0C8-B397-56D8-B179-C9767F7CFAC0}"

#endif
