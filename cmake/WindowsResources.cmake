# The Windows DLL's own parts: exactly the four exports (frame/exports.def)
# and its resources (resources/QIRMVS_H7B3E0305.rc) with the type library
# built from resources/QIRMVS_H7B3E0305.idl.

# The identifiers as resources/identity.h gives them, in the forms that the
# IDL (uuid strings without braces) and the resource script (the 20-byte
# interface identifier blobs as DWORDs) need.
set(identity_h ${PROJECT_SOURCE_DIR}/resources/identity.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${identity_h})
file(READ ${identity_h} identity)
set(guids "// Generated from resources/identity.h; do not edit.\n")
foreach(id LIBID CLSID_KERNELINFORMATION CLSID_DDDATAMODEL IID_KERNELINFORMATION IID_DDDATAMODEL)
  if(NOT identity MATCHES "#define QIR_${id}_TEXT \"{([0-9A-Fa-f]+)-([0-9A-Fa-f]+)-([0-9A-Fa-f]+)-([0-9A-Fa-f]+)-([0-9A-Fa-f]+)}\"")
    message(FATAL_ERROR "resources/identity.h: no QIR_${id}_TEXT of the form \"{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}\"")
  endif()
  set(d1 ${CMAKE_MATCH_1})
  set(d2 ${CMAKE_MATCH_2})
  set(d3 ${CMAKE_MATCH_3})
  set(d4 ${CMAKE_MATCH_4}${CMAKE_MATCH_5})
  string(APPEND guids "#define QIR_${id}_UUID \"${d1}-${d2}-${d3}-${CMAKE_MATCH_4}-${CMAKE_MATCH_5}\"\n")
  if(id MATCHES "^IID_")
    # In memory a GUID is Data1, Data2 and Data3 little-endian, then the eight
    # bytes of Data4 in order; as little-endian DWORDs: Data1, Data3:Data2,
    # then Data4's bytes 3..0 and 7..4.
    string(REGEX REPLACE "^(..)(..)(..)(..)(..)(..)(..)(..)$" "\\4\\3\\2\\1;\\8\\7\\6\\5" d4 "${d4}")
    list(GET d4 0 low)
    list(GET d4 1 high)
    string(APPEND guids "#define QIR_${id}_RESOURCE 16L, 0x${d1}L, 0x${d3}${d2}L, 0x${low}L, 0x${high}L\n")
  endif()
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/resources/identity_guids.h CONTENT "${guids}" @ONLY)

# The type library: widl, then the kit's interfaces pointed back at the kit's
# library (see the IDL).
add_executable(typelib_relink tools/typelib_relink.cpp)
target_link_options(typelib_relink PRIVATE -municode)
target_link_libraries(typelib_relink PRIVATE oleaut32 ole32 uuid qir_warnings)

set(idl ${PROJECT_SOURCE_DIR}/resources/QIRMVS_H7B3E0305.idl)
set(widl_tlb ${CMAKE_BINARY_DIR}/resources/QIRMVS_H7B3E0305.widl.tlb)
set(tlb ${CMAKE_BINARY_DIR}/resources/QIRMVS_H7B3E0305.tlb)
set(kit_tlb ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/QIRHartComps.tlb)
add_custom_command(
  OUTPUT ${widl_tlb}
  COMMAND ${QIR_WIDL} --win64 -t -I ${QIR_WIDL_IMPORT_DIR} -I ${PROJECT_SOURCE_DIR}/kit -I ${CMAKE_BINARY_DIR}
          -L ${QIR_WIDL_LIB_DIR} -L ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} -o ${widl_tlb} ${idl}
  DEPENDS ${idl} ${PROJECT_SOURCE_DIR}/kit/QIRHartComps.idl ${CMAKE_BINARY_DIR}/resources/identity_guids.h
          ${kit_tlb} kit_typelib
  COMMENT "Building the type library QIRMVS_H7B3E0305.tlb"
  VERBATIM)
add_custom_command(
  OUTPUT ${tlb}
  COMMAND typelib_relink ${widl_tlb} ${kit_tlb} ${tlb}
  DEPENDS ${widl_tlb} typelib_relink
  COMMENT "Pointing QIRMVS_H7B3E0305.tlb at the kit's library"
  VERBATIM)

set(rc ${PROJECT_SOURCE_DIR}/resources/QIRMVS_H7B3E0305.rc)
set_source_files_properties(${rc} PROPERTIES
  OBJECT_DEPENDS "${PROJECT_SOURCE_DIR}/resources/maker.ico;${PROJECT_SOURCE_DIR}/resources/device.ico;${tlb};${identity_h};${CMAKE_BINARY_DIR}/resources/identity_guids.h"
  INCLUDE_DIRECTORIES "${PROJECT_SOURCE_DIR};${CMAKE_BINARY_DIR};${PROJECT_SOURCE_DIR}/resources;${CMAKE_BINARY_DIR}/resources")
target_sources(QIRMVS_H7B3E0305 PRIVATE ${rc} ${PROJECT_SOURCE_DIR}/frame/exports.def)
