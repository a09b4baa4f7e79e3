# Read by cpack: the files of the package bear the date of the release, so that packing the same build again makes
# the same package.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND EXISTS "${CPACK_PELKO_SOURCE_DATE_EPOCH_FILE}")
    file(READ "${CPACK_PELKO_SOURCE_DATE_EPOCH_FILE}" epoch)
    set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()
