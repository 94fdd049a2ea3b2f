# reeglid.ls: liitsõna piiri reeglid (Windows-1257).
# Rida: valikuline '^', esiosa lõpp, märk, järelosa algus, valikuline '$'.
# Märk '_' keelab piiri, '=' lubab selle (lubav reegel on keelavast tugevam),
# '+' ja '?' read loetakse sisse, kuid ei kasutata. Suurtähed on chars.ini
# klassid, '.' on iga täht; '^' nõuab, et vasak pool kataks kogu esiosa, '$',
# et parem pool kataks kogu järelosa. '#', ';' ja '[' algusega read jäetakse
# vahele; "*****" lõpetab faili.
[keelatud]
# majakas (majaka, majakale, ...) on lihtsõna: pärast "maja" ei ole piiri
^maja_ka
*****
Siit edasi faili ei loeta; kompo.ls loetakse ikkagi.
