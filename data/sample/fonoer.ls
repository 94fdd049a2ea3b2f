# fonoer.ls: lühikesed järelosad (Windows-1257).
# Liitsõna järelosa, mis on siin loendis, sobib alati; kahetäheline järelosa
# sobib ainult siis, kui ta on siin. Muu järelosa peab sisaldama täishäälikut
# (klass W failis chars.ini) ega tohi olla kujuga CCW, CCCW, CWC, CCWC ega
# CCCWC. Tühjad read ja '#' või ';' algusega read jäetakse vahele; kuni 100 rida.
ei
ea
au
õe
ao
oa
eo
äi
õu
öö
mis
kus
kes
