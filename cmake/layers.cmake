# Turns the folders of src/ into libraries. A layer gives tessel_<layer> for its logic and
# tessel_<layer>_ui for its window code; each links the libraries of the layers declared before it.

# Headers are precompiled twice only: once for all logic and once for all window code.
function(tessel_precompiled name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

add_library(tessel_base INTERFACE)
target_include_directories(tessel_base INTERFACE ${PROJECT_SOURCE_DIR}/src)
add_library(tessel_qt INTERFACE)
target_link_libraries(tessel_qt INTERFACE Qt6::Widgets Qt6::PrintSupport Qt6::Svg)
target_compile_definitions(tessel_qt INTERFACE QT_NO_KEYWORDS)

tessel_precompiled(tessel_logic_pch ${TESSEL_STD_HEADERS})
tessel_precompiled(tessel_window_pch ${TESSEL_STD_HEADERS} ${TESSEL_QT_HEADERS})
target_link_libraries(tessel_window_pch PRIVATE tessel_qt)

# The topmost libraries so far; linking one brings in everything below it.
set(TESSEL_LOGIC tessel_base)
set(TESSEL_WINDOW tessel_qt)

# Splits the sources below a folder into those of logic and those of window code.
function(tessel_find_sources folder logic_var window_var)
    file(GLOB_RECURSE logic CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
    set(window ${logic})
    set(window_folders "^(graphics|shell|app|scenarios)/|/ui/")
    list(FILTER logic EXCLUDE REGEX ${window_folders})
    list(FILTER window INCLUDE REGEX ${window_folders})
    set(${logic_var} ${logic} PARENT_SCOPE)
    set(${window_var} ${window} PARENT_SCOPE)
endfunction()

function(tessel_layer layer)
    tessel_find_sources(${layer} logic window)
    list(REMOVE_ITEM window app/main.cpp)
    if(logic)
        add_library(tessel_${layer} STATIC ${logic})
        target_link_libraries(tessel_${layer} PUBLIC ${TESSEL_LOGIC})
        target_precompile_headers(tessel_${layer} REUSE_FROM tessel_logic_pch)
        set(TESSEL_LOGIC tessel_${layer})
    endif()
    if(window)
        add_library(tessel_${layer}_ui STATIC ${window})
        target_link_libraries(tessel_${layer}_ui PUBLIC ${TESSEL_WINDOW} ${TESSEL_LOGIC})
        target_precompile_headers(tessel_${layer}_ui REUSE_FROM tessel_window_pch)
        set(TESSEL_WINDOW tessel_${layer}_ui)
    endif()
    set(TESSEL_LOGIC ${TESSEL_LOGIC} PARENT_SCOPE)
    set(TESSEL_WINDOW ${TESSEL_WINDOW} PARENT_SCOPE)
endfunction()
