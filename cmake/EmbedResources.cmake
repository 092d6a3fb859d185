# Embeds every file under a folder into a static library with .incbin and
# an index that maps each file's relative path to its bytes.
function(quillor_embed_resources target dir)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${dir} ${dir}/*.bmp ${dir}/*.wav)
  list(SORT files)
  set(asm "${CMAKE_CURRENT_BINARY_DIR}/${target}_data.S")
  set(index "${CMAKE_CURRENT_BINARY_DIR}/${target}_index.cpp")
  # Read-only data: .rodata on ELF, .rdata on PE/COFF.
  if(WIN32)
    set(asm_text "  .section .rdata,\"dr\"\n")
  else()
    set(asm_text "  .section .rodata\n")
  endif()
  set(index_decls "")
  set(index_rows "")
  set(n 0)
  foreach(f IN LISTS files)
    string(APPEND asm_text "  .balign 16\n  .global quillor_res_${n}\nquillor_res_${n}:\n  .incbin \"${dir}/${f}\"\n  .global quillor_res_${n}_end\nquillor_res_${n}_end:\n")
    string(APPEND index_decls "extern \"C\" const unsigned char quillor_res_${n}[];\nextern \"C\" const unsigned char quillor_res_${n}_end[];\n")
    string(APPEND index_rows "    {\"${f}\", quillor_res_${n}, quillor_res_${n}_end},\n")
    math(EXPR n "${n} + 1")
  endforeach()
  if(NOT WIN32)
    # No executable stack wanted (an ELF-only note).
    string(APPEND asm_text "  .section .note.GNU-stack,\"\",@progbits\n")
  endif()
  file(CONFIGURE OUTPUT ${asm} CONTENT "${asm_text}")
  file(CONFIGURE OUTPUT ${index} CONTENT "// Generated: the embedded resource files.
#include \"platform/resources.h\"
#include <array>
${index_decls}
namespace quillor::resources {
namespace {
struct Entry { const char* name; const unsigned char* begin; const unsigned char* end; };
const Entry kEntries[] = {
${index_rows}    {nullptr, nullptr, nullptr},
};
}  // namespace
std::span<const std::uint8_t> Find(std::string_view name) {
  for (const Entry* e = kEntries; e->name != nullptr; ++e) {
    if (name == e->name) return {e->begin, static_cast<size_t>(e->end - e->begin)};
  }
  return {};
}
std::vector<std::string_view> Names() {
  std::vector<std::string_view> out;
  for (const Entry* e = kEntries; e->name != nullptr; ++e) out.emplace_back(e->name);
  return out;
}
}  // namespace quillor::resources
")
  set_source_files_properties(${asm} PROPERTIES OBJECT_DEPENDS "${files_abs}")
  set(deps "")
  foreach(f IN LISTS files)
    list(APPEND deps "${dir}/${f}")
  endforeach()
  set_source_files_properties(${asm} PROPERTIES OBJECT_DEPENDS "${deps}")
  add_library(${target} STATIC ${asm} ${index})
endfunction()
