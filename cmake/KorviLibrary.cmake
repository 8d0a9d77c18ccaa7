# One static library per source folder: every .cpp of the folder belongs to it,
# so adding a file never means editing a build file.
function(korvi_library name)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
  else()
    # A folder whose code is still to come.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_LINK})
  endif()
endfunction()

# Each tests/<area>/tst_<name>.cpp is one test program linked with the given libraries.
# Window tests run under the offscreen platform with a throw-away settings folder.
function(korvi_tests)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  get_filename_component(area ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  foreach(source ${tests})
    get_filename_component(base ${source} NAME_WE)
    set(target ${area}_${base})
    add_executable(${target} ${source})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KORVI_RUNTIME_DIR})
    target_link_libraries(${target} PRIVATE ${ARG_LINK} Qt6::Test)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    add_test(NAME ${area}/${base} COMMAND ${target})
    set(env "XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-config/${target}"
            "XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-data/${target}" "QT_QPA_PLATFORM=offscreen")
    set_tests_properties(${area}/${base} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
  endforeach()
endfunction()
