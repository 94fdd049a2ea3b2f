# kompo.ls: veel liitsõna piiri reegleid, samas vormis kui reeglid.ls
# (Windows-1257).
[lubatud]
# majakass on liitsõna: maja + kass
^maja=kass
[vaatlemiseks]
maja+uks
W?C
