# The catalogues of po/ (every LANG.po there), checked by msgfmt and built into a table: the
# static library `target`, whose table finds platform/translate.h under `include_dir`.
function(add_catalogue_library target include_dir)
  set(po ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  find_program(MSGFMT msgfmt REQUIRED)
  file(GLOB catalogue_sources CONFIGURE_DEPENDS ${po}/*.po)
  set(table ${CMAKE_BINARY_DIR}/po/catalogues.cpp)
  add_custom_command(OUTPUT ${table}
    COMMAND python3 ${po}/make_catalogues.py ${MSGFMT} ${table} ${CMAKE_BINARY_DIR}/po ${catalogue_sources}
    DEPENDS ${po}/make_catalogues.py ${po}/cp932_text.py ${catalogue_sources}
    COMMENT "Building the catalogues of po/" VERBATIM)
  add_library(${target} STATIC ${table})
  target_include_directories(${target} PRIVATE ${include_dir})
endfunction()
