# Writes a C++ source that holds every name file of NAMES_DIR as a string, so
# that the generator needs nothing but its own binary. Called by the build
# with -DNAMES_DIR=... -DOUT=...
file(GLOB name_files ${NAMES_DIR}/*.txt)
list(SORT name_files)
set(entries "")
foreach(file ${name_files})
  get_filename_component(region ${file} NAME_WE)
  file(READ ${file} text)
  string(APPEND entries "    {\"${region}\", R\"names(${text})names\"},\n")
endforeach()
file(WRITE ${OUT}
  "// Generated from tools/gendb/names by embed_names.cmake; do not edit.\n"
  "#include \"embedded_names.h\"\n\n"
  "namespace tornelio::gendb {\n\n"
  "namespace {\n"
  "const EmbeddedFile kFiles[] = {\n${entries}};\n"
  "}  // namespace\n\n"
  "std::span<const EmbeddedFile> EmbeddedNameFiles() { return kFiles; }\n\n"
  "}  // namespace tornelio::gendb\n")
