# Writes a C++ source that embeds every BMP of DIR (except the table background) with .incbin
# and lists them by resource name: cmake -DDIR=... -DOUT=... -P embed_resources.cmake
file(GLOB bitmaps ${DIR}/*.BMP)
list(FILTER bitmaps EXCLUDE REGEX "/DE_BACK\\.BMP$")
list(SORT bitmaps)
set(asm "")
set(decls "")
set(rows "")
set(i 0)
foreach(f ${bitmaps})
  get_filename_component(name ${f} NAME_WE)
  file(SIZE ${f} size)
  string(APPEND asm "    \".balign 4\\n\"\n    \"resource_bytes_${i}: .incbin \\\"${f}\\\"\\n\"\n")
  string(APPEND decls "extern \"C\" const unsigned char resource_bytes_${i}[];\n")
  string(APPEND rows "    {\"${name}\", resource_bytes_${i}, ${size}},\n")
  math(EXPR i "${i} + 1")
endforeach()
file(WRITE ${OUT} "// Generated from resources/generated/*.BMP by resources/embed_resources.cmake: do not edit.
#include \"resources/resource_table.h\"

asm(\".pushsection .rodata\\n\"
${asm}    \".popsection\\n\");

${decls}
const Resource ResourceTable[] = {
${rows}};
const int ResourceCount = ${i};
")
