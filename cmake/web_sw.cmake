# The site's service worker with the site's version written into it (`cmake -P`): a hash of
# the files it keeps, so that a change of any of them makes a new version, and only then.
#   SW     the worker as written, with @QUIB_SITE_VERSION@ and @QUIB_SITE_TABLES@ in it
#   SITE   the assembled site
#   FILES  the files it keeps, relative to SITE (the tables among them)
#   OUT    the worker to write
set(sums "")
set(tables "")
foreach(name ${FILES})
    file(SHA256 "${SITE}/${name}" sum)
    string(APPEND sums "${name} ${sum}\n")
    if(name MATCHES "^tables/")
        list(APPEND tables "\"${name}\"")
    endif()
endforeach()
string(SHA256 version "${sums}")
string(SUBSTRING "${version}" 0 16 QUIB_SITE_VERSION)
list(JOIN tables ", " QUIB_SITE_TABLES)
configure_file("${SW}" "${OUT}" @ONLY)
