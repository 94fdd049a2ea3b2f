# osad.ls: liitsõna osade piirangud (Windows-1257).
# Esiosa rida: esiosa nii, nagu see sõna alguses seisab, tühik ja komadega
# eraldatud tüübitekstid, millest üks peab järelosa tüübikoodis olema.
# Järelosa rida algab '+'-ga: järelosa lemma, tema tüübikood, komadega
# eraldatud tüübitekstid ja komadega eraldatud vormikoodid; esiosa mõnel
# analüüsil peab olema üks neist tüüpidest ühe neist vormidega.
# Märgid ', + ja / jäetakse välja (peale rea alguse '+').
vana S
suur S
pea S
laste S,A
kodu S,A
kooli S
raamatu S
+maja 17_S S sg-gen--,sg-nom--
+raamat 02_S S sg-gen--,sg-nom--
+uks 22_S S sg-gen--,sg-nom--
+pood 22_S S sg-gen--,sg-nom--,pl-gen--
