# Writes to the file TO a Lua chunk that gives the bytes of the file FROM.
file(READ ${FROM} hex HEX)
string(REGEX REPLACE "(..)" "\\\\x\\1" escaped ${hex})
file(WRITE ${TO} "return \"${escaped}\"\n")
