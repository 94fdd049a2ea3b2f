# indekl.ls: muutumatud sõnad (Windows-1257).
# Igal real: sõna, tühik, tüübikood (00, '_' ja sõnaliigitähed: D määrsõna,
# J sidesõna, K kaassõna, I hüüdsõna). '+' näidatakse lemmas, otsingul
# jäetakse välja; ülakomad jäetakse välja. Rida, mille lõpus on " >", annab
# oma analüüsi ja laseb sõna ka edasi analüüsida (tüübiks jääb tühikuni
# ulatuv osa).
# sidesõnad
ja 00_J
ning 00_J
ega 00_J
aga 00_J
kuid 00_J
vaid 00_J
et 00_J
sest 00_J
kuigi 00_J
nagu 00_J
kui 00_JD
# määrsõnad
ka 00_D
ju 00_D
küll 00_D
veel 00_D
juba 00_D
alles 00_D
ikka 00_D
siis 00_D
nüüd 00_D
täna 00_D
eile 00_D
homme 00_D
kohe 00_D
väga 00_D
ainult 00_D
isegi 00_D
siin 00_D
seal 00_D
kus 00_D
kas 00_D
ei 00_D
koos 00_D
üle+eile 00_D
vahe+peal 00_D
kõige+pealt 00_D
nii-öelda 00_D
# määrsõnad, mis on ka käändsõnade vormid
hommikul 00_D >
õhtul 00_D >
talvel 00_D >
suvel 00_D >
# kaassõnad
üle 00_DK
läbi 00_DK
ees 00_DK
taga 00_DK
all 00_DK
peal 00_DK
vastu 00_DK
mööda 00_DK
järel 00_DK
juures 00_K
kaudu 00_K
ilma 00_K
kõrval 00_DK >
pärast 00_DK >
kohta 00_K >
# hüüdsõnad
jah 00_I
jaa 00_I
tere 00_I
aitäh 00_I
ahaa 00_I
oh 00_I
