# ole32.dll loaded at the program's first call into it, not with the program: it brings combase
# and rpcrt4 along, which a start that shows the window does not need.
#   pellomi_ole32 (INTERFACE): link it where ole32 would be linked;
#   pellomi_delay_load_ole32(TARGET): the program, whose start it concerns (MSVC marks the DLL
#   per executable, and warns for one that imports nothing from it).
add_library(pellomi_ole32 INTERFACE)
function(pellomi_delay_load_ole32 target)
  if(MSVC)
    target_link_libraries(${target} PRIVATE delayimp)
    target_link_options(${target} PRIVATE /DELAYLOAD:ole32.dll)
  endif()
endfunction()
if(MSVC)
  target_link_libraries(pellomi_ole32 INTERFACE ole32)
else()
  # MinGW: a delay-import library made by dlltool from the list of functions used; the helper
  # that loads the library at the first call comes with the MinGW runtime.
  set(def_in ${CMAKE_CURRENT_LIST_DIR}/ole32-delayed.def)
  set(def ${PROJECT_BINARY_DIR}/ole32-delayed.def)
  set(lib ${PROJECT_BINARY_DIR}/libole32-delayed.a)
  file(READ ${def_in} text)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    string(REGEX REPLACE "@[0-9]+" "" text "${text}")
    set(kill_at "")
  else()
    set(kill_at --kill-at)
  endif()
  file(GENERATE OUTPUT ${def} CONTENT "${text}")
  add_custom_command(OUTPUT ${lib}
    COMMAND ${CMAKE_DLLTOOL} --input-def ${def} --dllname ole32.dll ${kill_at}
            --output-delaylib ${lib}
    DEPENDS ${def} VERBATIM)
  add_custom_target(pellomi_ole32_delayed DEPENDS ${lib})
  add_dependencies(pellomi_ole32 pellomi_ole32_delayed)
  target_link_libraries(pellomi_ole32 INTERFACE ${lib})
endif()
