# cmake -P: writes the package's changelog, metainfo and manual page into OUT, each only when it changes, the date of
# the release in seconds, with which cpack dates the package's files, and the commit that dates them. They are dated
# by the last commit, so that a rebuild of the same sources makes the same package; outside a git checkout by
# SOURCE_DATE_EPOCH, and failing that by the time of the build.
#   -DSOURCE= -DOUT= -DVERSION= -DMAINTAINER= -DGIT= -DHELP2MAN= -DPROGRAM=
set(epoch "")
set(commit "")
if(GIT)
    execute_process(COMMAND ${GIT} -C ${SOURCE} log -1 --format=%H%n%ct
        OUTPUT_VARIABLE last OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
    if(NOT failed AND last MATCHES "^([0-9a-f]+)\n([0-9]+)$")
        set(commit ${CMAKE_MATCH_1})
        set(epoch ${CMAKE_MATCH_2})
    endif()
endif()
if(epoch STREQUAL "" AND DEFINED ENV{SOURCE_DATE_EPOCH})
    set(epoch $ENV{SOURCE_DATE_EPOCH})
endif()
if(epoch STREQUAL "")
    string(TIMESTAMP epoch "%s" UTC)
endif()
# string(TIMESTAMP) and help2man both read the date from here.
set(ENV{SOURCE_DATE_EPOCH} ${epoch})
string(TIMESTAMP PELKO_RELEASE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
string(TIMESTAMP PELKO_RELEASE_DAY "%Y-%m-%d" UTC)
set(PROJECT_VERSION ${VERSION})
set(PELKO_MAINTAINER ${MAINTAINER})

set(work ${OUT}/.new)
file(WRITE ${work}/source-date-epoch ${epoch})
file(WRITE ${work}/source-commit "${commit}")
configure_file(${SOURCE}/assets/package/changelog.in ${work}/changelog @ONLY)
configure_file(${SOURCE}/assets/package/org.pelko.pelko.metainfo.xml.in ${work}/org.pelko.pelko.metainfo.xml @ONLY)
execute_process(
    COMMAND ${HELP2MAN} --section 6 --no-info --name "word duel against the computer"
        --include ${SOURCE}/assets/package/pelko.h2m --output ${work}/pelko.6 ${PROGRAM}
    COMMAND_ERROR_IS_FATAL ANY)
foreach(name changelog pelko.6)
    execute_process(COMMAND gzip -9n -c ${work}/${name} OUTPUT_FILE ${work}/${name}.gz COMMAND_ERROR_IS_FATAL ANY)
endforeach()
foreach(name changelog.gz pelko.6.gz org.pelko.pelko.metainfo.xml source-date-epoch source-commit)
    file(COPY_FILE ${work}/${name} ${OUT}/${name} ONLY_IF_DIFFERENT)
endforeach()
