# Places the tables and chance maps that the target `tables` made in FROM into
# TO (data/tables), and writes their hashes to TO/SHA256SUMS, in the form of
# sha256sum(1).
file(GLOB made RELATIVE ${FROM} ${FROM}/*.qkt ${FROM}/*.chances)
list(SORT made)
set(sums "")
foreach(name ${made})
    file(COPY_FILE ${FROM}/${name} ${TO}/${name} ONLY_IF_DIFFERENT)
    file(SHA256 ${TO}/${name} hash)
    string(APPEND sums "${hash}  ${name}\n")
endforeach()
file(WRITE ${TO}/SHA256SUMS "${sums}")
message(STATUS "data/tables: ${made}")
