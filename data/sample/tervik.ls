# tervik.ls: terviksõnad, mille tüübikood on kindel (Windows-1257).
# Igal real: komponendid ja lemma '+'-ga ühendatult, tühik, tüübikood.
# Ülakomad võtmes jäetakse välja.
kooli+maja 17_S
raamatu+pood 22_S
raud+tee 26_S
vana+ema 17_S
sõna+raamat 02_S
pea+linn 22_S
aja+leht 22_S
kuu+päev 22_S
kala+supp 22_S
maja+uks 22_S
