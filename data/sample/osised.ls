# osised.ls: liitsõnade esikomponendid (Windows-1257).
# Igal real üks komponent nii, nagu see sõna alguses seisab. Sama algustähega
# komponendid seisavad koos ja neid proovitakse failis olevas järjekorras;
# tühikutest koosnev rida lõpetab loendi. Koma ja sellele järgnevad 9 märki
# jäetakse välja (märkuse veerg). Kuni 10000 komponenti.
aja
auto
ema
elu
ette
isa
kala
kaasa
kodu
kokku
kooli
kuu
käe
laste
laua
linna
läbi
maa
maja
metsa
pea
pealt
puu
päeva
raamatu
raha
raud
sisse
sõna
suur
tagasi
tee
töö
vana
vee
välja
õhtu
ära
öö
üles
