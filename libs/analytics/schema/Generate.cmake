# cmake -DFLATC=PROGRAM -DHEADER=OUTPUT -P Generate.cmake
#
# On the wire an absent string or vector differs from an empty one, but the object types of flatc write both as absent.
# For strings it takes a type of ours. For vectors it has no such option, so ours is put into its output.

cmake_path(GET HEADER PARENT_PATH folder)
execute_process(
    COMMAND ${FLATC} --cpp --cpp-std c++17 --gen-object-api --scoped-enums --cpp-field-case-style upper
        --cpp-str-type Tamrin::Analytics::Data::NullableString --cpp-include libs/analytics/schema/Nullable.h
        -o ${folder}/flatc ${CMAKE_CURRENT_LIST_DIR}/Batch.fbs
    COMMAND_ERROR_IS_FATAL ANY)
file(READ ${folder}/flatc/Batch_generated.h code)

function(substitute old new)
    string(REPLACE "${old}" "${new}" changed "${code}")
    if(changed STREQUAL code)
        message(FATAL_ERROR "This version of flatc does not generate '${old}'.")
    endif()
    set(code "${changed}" PARENT_SCOPE)
endfunction()

substitute("std::vector<std::unique_ptr<" "Tamrin::Analytics::Data::NullableList<std::unique_ptr<")
substitute(".size() ? _fbb.CreateVector" ".IsPresent() ? _fbb.CreateVector")
file(WRITE ${HEADER} "${code}")
