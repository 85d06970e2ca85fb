# Fills <build>/assets, where the programs look: baked art and sound, and copies of everything that needs no baking.
set(source ${PROJECT_SOURCE_DIR}/assets)
set(baked ${PROJECT_BINARY_DIR}/assets)
set(stamps "")

# Debian's own interpreter: another one on PATH would not see the numpy and PIL packages.
set(python /usr/bin/python3)
file(GLOB_RECURSE bakers CONFIGURE_DEPENDS tools/bake/*.py)

foreach(kind art sound)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${source}/${kind}/*)
    if(NOT inputs)
        continue()
    endif()
    add_custom_command(OUTPUT ${kind}.stamp
        COMMAND ${python} -B ${PROJECT_SOURCE_DIR}/tools/bake/bake_${kind}.py ${source}/${kind} ${baked}/${kind}
        COMMAND ${CMAKE_COMMAND} -E touch ${kind}.stamp
        DEPENDS ${inputs} ${bakers}
        COMMENT "Baking ${kind}")
    list(APPEND stamps ${kind}.stamp)
endforeach()

file(GLOB_RECURSE plain CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*)
list(FILTER plain EXCLUDE REGEX "^(art|sound)/")
foreach(file ${plain})
    add_custom_command(OUTPUT ${baked}/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${source}/${file} ${baked}/${file}
        DEPENDS ${source}/${file}
        COMMENT "Copying ${file}")
    list(APPEND stamps ${baked}/${file})
endforeach()

add_custom_target(assets ALL DEPENDS ${stamps})
