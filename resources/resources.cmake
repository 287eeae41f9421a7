# Off Windows the icons are embedded as bytes; the Windows build compiles them
# into real icon resources instead (cmake/WindowsResources.cmake).
if(NOT WIN32)
  set(icons_cpp ${CMAKE_BINARY_DIR}/resources/icons.cpp)
  add_custom_command(
    OUTPUT ${icons_cpp}
    COMMAND ${CMAKE_COMMAND}
      "-DFILES=maker_icon=${PROJECT_SOURCE_DIR}/resources/maker.ico\;device_icon=${PROJECT_SOURCE_DIR}/resources/device.ico"
      -DOUTPUT=${icons_cpp} -P ${PROJECT_SOURCE_DIR}/cmake/EmbedFiles.cmake
    DEPENDS resources/maker.ico resources/device.ico ${PROJECT_SOURCE_DIR}/cmake/EmbedFiles.cmake
    COMMENT "Embedding the icons")
  target_sources(qir_component PRIVATE ${icons_cpp})
endif()
