# The layers in the build: each library's dependants see only its public headers, so an include
# that points up a layer, or into another library's private parts, does not build.

# quickspy_headers(TARGET PUBLIC|PRIVATE FOLDER): the headers directly in FOLDER (a folder of the
# repository, as the includes name it: "FOLDER/name.h") become the target's public or private
# headers. They are linked into a folder of the build that holds them alone, and that folder is
# the target's include folder of that kind; the links follow the headers as they come and go.
function(quickspy_headers target scope folder)
  string(REPLACE "/" "_" key ${folder})
  set(root ${CMAKE_BINARY_DIR}/headers/${target}_${key})
  file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header IN LISTS headers)
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} $<BUILD_INTERFACE:${root}>)
endfunction()
