# erandid.ls: erandlikud liitsõnapiirid (Windows-1257).
# Rea esimene tühikuni ulatuv osa on reegel, ülejäänu märkus. Analüsaator loeb
# need read sisse, kuid ei kasuta neid. '#', ';' ja '[' algusega read jäetakse
# vahele; "*****" lõpetab faili.
[lihtsõnad]
^maja+kas$ majakas on lihtsõna
^elu+kas$ elukas on lihtsõna
*****
Siit edasi faili ei loeta.
