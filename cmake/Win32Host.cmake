# The Win32 host and quillor.exe: one static, stripped GUI program that
# imports system DLLs only, with the icon and version information of
# src/app/quillor.rc.
file(GLOB QUILLOR_WIN32_SOURCES CONFIGURE_DEPENDS src/platform/win32/*.cpp)
add_library(quillor_win32 STATIC ${QUILLOR_WIN32_SOURCES})
target_link_libraries(quillor_win32 PUBLIC quillor_platform user32 gdi32 winmm)
# No min/max macros from windows.h; its Unicode names are spelled out.
target_compile_definitions(quillor_win32 PRIVATE NOMINMAX WIN32_LEAN_AND_MEAN)

set(QUILLOR_ICON ${CMAKE_SOURCE_DIR}/resources/icon.ico)
if(EXISTS ${QUILLOR_ICON})
  set(QUILLOR_RC_ICON "1 ICON \"${QUILLOR_ICON}\"")
else()
  # The window still shows the design's icon; the file has none.
  message(WARNING "No ${QUILLOR_ICON}: quillor.exe gets no icon of its own")
  set(QUILLOR_RC_ICON "")
endif()
configure_file(${CMAKE_SOURCE_DIR}/src/app/quillor.rc.in ${CMAKE_BINARY_DIR}/quillor.rc @ONLY)
add_executable(quillor WIN32 src/app/main_win32.cpp ${CMAKE_BINARY_DIR}/quillor.rc)
target_link_libraries(quillor PRIVATE quillor_app quillor_win32)
# Release builds carry no symbols.
target_link_options(quillor PRIVATE $<$<CONFIG:Release,MinSizeRel>:-s>)
