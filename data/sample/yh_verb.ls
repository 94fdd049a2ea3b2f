# yh_verb.ls: ühendverbid (Windows-1257).
# Igal real: partikkel ja verb '_' või '+'-ga ühendatult (verb ma-tegevusnimena);
# ainult partikkel ja '_' lubab selle järel iga verbi.
ära_minema
ära_tegema
läbi_lugema
läbi_saama
ette_lugema
ette_võtma
kaasa_tulema
kaasa_võtma
välja_minema
välja_tulema
sisse_tulema
tagasi_tulema
pealt_vaatama
üles+ärkama
kokku_
