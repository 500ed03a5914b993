#!/usr/bin/env python3
"""Writes the shipped catalogues (data/BDatos) and their data definitions.

The makers are invented; the sizes follow the standards each model names (EN 10255, EN 1057,
EN 12201-2, ASME B36.10, ASTM B88, ISO 228 and ASME B1.20.1 threads); compressors give free air
delivery to ISO 1217, dryers their flow to ISO 7183 (7 bar, 35 °C inlet, 25 °C ambient, +3 °C dew
point) and tanks the sizes of a dished-end shell of their capacity. Run it from the repository
root after changing a table here, then scripts/gen_bases.py (its riser configurations carry the
fittings' price codes); the files both write are checked in.
"""
import math
import os
from xml.sax.saxutils import quoteattr

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "data", "BDatos")

# Threads: name and major diameter (mm) in each standard, smallest first.
THREADS = {
    "BSP": [("1/4\"", 13.157), ("3/8\"", 16.662), ("1/2\"", 20.955), ("3/4\"", 26.441), ("1\"", 33.249),
            ("1 1/4\"", 41.910), ("1 1/2\"", 47.803), ("2\"", 59.614), ("2 1/2\"", 75.184), ("3\"", 87.884),
            ("4\"", 113.030)],
    "NPT": [("1/4\"", 13.716), ("3/8\"", 17.145), ("1/2\"", 21.336), ("3/4\"", 26.670), ("1\"", 33.401),
            ("1 1/4\"", 42.164), ("1 1/2\"", 48.260), ("2\"", 60.325), ("2 1/2\"", 73.025), ("3\"", 88.900),
            ("4\"", 114.300)],
}
# The largest pipe outer diameter a valve of each thread size serves, for both standards.
VALVE_PIPE_OD = [17.2, 21.3, 26.9, 33.7, 42.4, 48.3, 60.3, 76.1, 88.9, 114.3, 168.3]

ALUMINIUM = [("20", 20, 1.0), ("25", 25, 1.5), ("32", 32, 1.5), ("40", 40, 1.5), ("50", 50, 1.5), ("63", 63, 2.0),
             ("75", 75, 2.0), ("90", 90, 2.5), ("110", 110, 3.0), ("140", 140, 4.0), ("160", 160, 4.5)]
ALUMINIUM_HP = [("20", 20, 1.5), ("25", 25, 2.0), ("32", 32, 2.0), ("40", 40, 2.5), ("50", 50, 2.5), ("63", 63, 3.0)]
STEEL_EN10255_M = [("DN 8", 13.5, 2.3), ("DN 10", 17.2, 2.3), ("DN 15", 21.3, 2.6), ("DN 20", 26.9, 2.6),
                   ("DN 25", 33.7, 3.2), ("DN 32", 42.4, 3.2), ("DN 40", 48.3, 3.2), ("DN 50", 60.3, 3.6),
                   ("DN 65", 76.1, 3.6), ("DN 80", 88.9, 4.0), ("DN 100", 114.3, 4.5), ("DN 125", 139.7, 5.0),
                   ("DN 150", 165.1, 5.0)]
COPPER_EN1057 = [("12x1", 12, 1.0), ("15x1", 15, 1.0), ("18x1", 18, 1.0), ("22x1", 22, 1.0), ("28x1.5", 28, 1.5),
                 ("35x1.5", 35, 1.5), ("42x1.5", 42, 1.5), ("54x2", 54, 2.0), ("76.1x2", 76.1, 2.0),
                 ("108x2.5", 108, 2.5)]
PE100_SDR11 = [("20", 20, 2.0), ("25", 25, 2.3), ("32", 32, 3.0), ("40", 40, 3.7), ("50", 50, 4.6), ("63", 63, 5.8),
               ("75", 75, 6.8), ("90", 90, 8.2), ("110", 110, 10.0), ("125", 125, 11.4), ("140", 140, 12.7),
               ("160", 160, 14.6)]
INCH = 25.4
STEEL_SCH40 = [("1/4\"", 13.7, 2.24), ("3/8\"", 17.1, 2.31), ("1/2\"", 21.3, 2.77), ("3/4\"", 26.7, 2.87),
               ("1\"", 33.4, 3.38), ("1 1/4\"", 42.2, 3.56), ("1 1/2\"", 48.3, 3.68), ("2\"", 60.3, 3.91),
               ("2 1/2\"", 73.0, 5.16), ("3\"", 88.9, 5.49), ("4\"", 114.3, 6.02), ("5\"", 141.3, 6.55),
               ("6\"", 168.3, 7.11)]
COPPER_B88_L = [(name, round(od * INCH, 3), round(wall * INCH, 3)) for name, od, wall in [
    ("3/8\"", 0.500, 0.035), ("1/2\"", 0.625, 0.040), ("3/4\"", 0.875, 0.045), ("1\"", 1.125, 0.050),
    ("1 1/4\"", 1.375, 0.055), ("1 1/2\"", 1.625, 0.060), ("2\"", 2.125, 0.070), ("2 1/2\"", 2.625, 0.080),
    ("3\"", 3.125, 0.090), ("4\"", 4.125, 0.110)]]

# Pipe systems: family name, models (reference, name, standard, sizes, maximum pressure in bar, lambda).
PIPES = {
    "BSP": [
        ("KVRair", [("KVR-AL-A", "Tubo de aluminio azul", "EN 755-2", ALUMINIUM, 13, 0.018),
                    ("KVR-AL-V", "Tubo de aluminio verde", "EN 755-2", ALUMINIUM, 13, 0.018)]),
        ("KVRairHP", [("KVR-HP", "Tubo de aluminio alta presión", "EN 755-2", ALUMINIUM_HP, 40, 0.018)]),
        ("Acero", [("AC-10255-M", "Tubo de acero serie media", "EN 10255", STEEL_EN10255_M, 25, 0.025)]),
        ("Cobre", [("CU-1057", "Tubo de cobre", "EN 1057", COPPER_EN1057, 16, 0.017)]),
        ("PE 100", [("PE-SDR11", "Tubo de polietileno PE 100 SDR 11", "EN 12201-2", PE100_SDR11, 16, 0.016)]),
    ],
    "NPT": [
        ("KVRair", [("KVR-AL-A", "Tubo de aluminio azul", "EN 755-2", ALUMINIUM, 13, 0.018),
                    ("KVR-AL-V", "Tubo de aluminio verde", "EN 755-2", ALUMINIUM, 13, 0.018)]),
        ("KVRairHP", [("KVR-HP", "Tubo de aluminio alta presión", "EN 755-2", ALUMINIUM_HP, 40, 0.018)]),
        ("Acero", [("AC-B3610-40", "Tubo de acero Sch 40", "ASME B36.10", STEEL_SCH40, 25, 0.025)]),
        ("Cobre", [("CU-B88-L", "Tubo de cobre tipo L", "ASTM B88", COPPER_B88_L, 16, 0.017)]),
        ("PE 100", [("PE-SDR11", "Tubo de polietileno PE 100 SDR 11", "EN 12201-2", PE100_SDR11, 16, 0.016)]),
    ],
}

# Fitting types: Spanish, English, French, Italian, Portuguese (Brazil) and German names.
FITTING_NAMES = {
    0: ("Manguito", "Coupling", "Manchon", "Manicotto", "Luva", "Muffe"),
    1: ("Manguito deslizante", "Sliding coupling", "Manchon coulissant", "Manicotto scorrevole", "Luva deslizante", "Schiebemuffe"),
    2: ("Conexión rosca hembra", "Female threaded connector", "Raccord taraudé", "Raccordo filettato femmina", "Conector rosca fêmea", "Anschluss mit Innengewinde"),
    3: ("Conexión rosca macho", "Male threaded connector", "Raccord fileté", "Raccordo filettato maschio", "Conector rosca macho", "Anschluss mit Außengewinde"),
    4: ("Te a 90º", "Tee", "Té", "Raccordo a T", "Tê", "T-Stück"),
    5: ("Te a 90º con rosca hembra", "Tee with female thread", "Té taraudé", "T con filetto femmina", "Tê com rosca fêmea", "T-Stück mit Innengewinde"),
    6: ("Codo a 90º", "Elbow", "Coude à 90°", "Gomito a 90°", "Cotovelo 90°", "Winkel 90°"),
    7: ("Codo a 90º con rosca macho", "Elbow with male thread", "Coude fileté", "Gomito con filetto maschio", "Cotovelo com rosca macho", "Winkel mit Außengewinde"),
    8: ("Codo a 45º", "45° elbow", "Coude à 45°", "Gomito a 45°", "Cotovelo 45°", "Winkel 45°"),
    9: ("Tubo flexible", "Flexible hose", "Flexible", "Tubo flessibile", "Mangueira flexível", "Schlauch"),
    10: ("Adaptador", "Adapter", "Adaptateur", "Adattatore", "Adaptador", "Adapter"),
    11: ("Brida de conexión", "Connection flange", "Bride de raccordement", "Flangia di collegamento", "Flange de ligação", "Anschlussflansch"),
    12: ("Collarín", "Saddle clamp", "Collier de prise", "Collare di presa", "Colar de tomada", "Anbohrschelle"),
    13: ("Bajante", "Drop", "Descente", "Calata", "Descida", "Fallleitung"),
    14: ("Repartidor", "Manifold", "Répartiteur", "Collettore", "Distribuidor", "Verteiler"),
    15: ("Excéntrico para repartidor", "Manifold eccentric", "Excentrique de répartiteur", "Eccentrico per collettore", "Excêntrico para distribuidor", "Exzenter für Verteiler"),
    16: ("Repartidor de 45 con purga", "45° manifold with drain", "Répartiteur à 45° avec purge", "Collettore a 45° con spurgo", "Distribuidor 45° com purga", "45°-Verteiler mit Ablass"),
    17: ("Brida", "Flange", "Bride", "Flangia", "Flange", "Flansch"),
    18: ("Brida especial para Te y codos", "Special flange for tees and elbows", "Bride spéciale pour tés et coudes", "Flangia speciale per T e gomiti", "Flange especial para tês e cotovelos", "Sonderflansch für T-Stücke und Winkel"),
    19: ("Tapa final de línea", "End cap", "Bouchon de fin de ligne", "Tappo di fine linea", "Tampa final de linha", "Endkappe"),
    20: ("Tapa final de línea con purga", "End cap with drain", "Bouchon de fin de ligne avec purge", "Tappo di fine linea con spurgo", "Tampa final com purga", "Endkappe mit Ablass"),
    21: ("Tapa rosca hembra", "Female threaded cap", "Bouchon taraudé", "Tappo filettato femmina", "Tampa rosca fêmea", "Kappe mit Innengewinde"),
    22: ("Reducción", "Reducer", "Réduction", "Riduzione", "Redução", "Reduzierung"),
    23: ("Tuerca", "Nut", "Écrou", "Dado", "Porca", "Mutter"),
    24: ("Anillo bloqueo", "Locking ring", "Bague de blocage", "Anello di bloccaggio", "Anel de bloqueio", "Sicherungsring"),
    25: ("Junta de NBR para accesorios", "NBR seal for fittings", "Joint NBR pour raccords", "Guarnizione NBR per raccordi", "Vedação NBR para acessórios", "NBR-Dichtung für Fittings"),
    27: ("Junta plana NBR para bridas", "NBR flat flange gasket", "Joint plat NBR pour brides", "Guarnizione piana NBR per flange", "Junta plana NBR para flanges", "NBR-Flachdichtung für Flansche"),
    28: ("Junta plana EPDM para bridas", "EPDM flat flange gasket", "Joint plat EPDM pour brides", "Guarnizione piana EPDM per flange", "Junta plana EPDM para flanges", "EPDM-Flachdichtung für Flansche"),
    29: ("Abrazadera completa", "Complete clamp", "Collier complet", "Collare completo", "Abraçadeira completa", "Rohrschelle komplett"),
    30: ("Abrazadera", "Clamp", "Collier", "Collare", "Abraçadeira", "Rohrschelle"),
    31: ("Escuadra acero cincado", "Zinc-plated bracket", "Équerre acier zingué", "Staffa in acciaio zincato", "Esquadro de aço zincado", "Winkelkonsole verzinkt"),
    32: ("Tuerca carril para escuadra", "Rail nut for bracket", "Écrou de rail pour équerre", "Dado per binario", "Porca de trilho para esquadro", "Schienenmutter"),
    33: ("Varilla roscada", "Threaded rod", "Tige filetée", "Barra filettata", "Barra roscada", "Gewindestange"),
    34: ("Mordaza viga", "Beam clamp", "Pince à poutre", "Morsetto per trave", "Grampo de viga", "Trägerklemme"),
    35: ("Tornillo autotaladrante", "Self-drilling screw", "Vis autoperceuse", "Vite autoperforante", "Parafuso autoperfurante", "Bohrschraube"),
    36: ("Enchufe rápido de seguridad M", "Safety quick coupling M", "Coupleur de sécurité M", "Innesto rapido di sicurezza M", "Engate rápido de segurança M", "Sicherheitskupplung M"),
    37: ("Enchufe rápido de seguridad F", "Safety quick coupling F", "Coupleur de sécurité F", "Innesto rapido di sicurezza F", "Engate rápido de segurança F", "Sicherheitskupplung F"),
    38: ("Enchufe rápido de seguridad P", "Safety quick coupling P", "Coupleur de sécurité P", "Innesto rapido di sicurezza P", "Engate rápido de segurança P", "Sicherheitskupplung P"),
    39: ("Adaptador enchufe USA", "Coupling adapter USA", "Adaptateur de coupleur USA", "Adattatore innesto USA", "Adaptador de engate EUA", "Kupplungsadapter USA"),
    40: ("Adaptador enchufe D", "Coupling adapter D", "Adaptateur de coupleur D", "Adattatore innesto D", "Adaptador de engate D", "Kupplungsadapter D"),
    41: ("Adaptador enchufe CH", "Coupling adapter CH", "Adaptateur de coupleur CH", "Adattatore innesto CH", "Adaptador de engate CH", "Kupplungsadapter CH"),
    42: ("Adaptador enchufe I", "Coupling adapter I", "Adaptateur de coupleur I", "Adattatore innesto I", "Adaptador de engate I", "Kupplungsadapter I"),
    43: ("Mango de seguridad", "Safety handle", "Poignée de sécurité", "Impugnatura di sicurezza", "Punho de segurança", "Sicherheitsgriff"),
    44: ("Racor de purga", "Drain fitting", "Raccord de purge", "Raccordo di spurgo", "Conexão de purga", "Ablassverschraubung"),
    45: ("Tapón roscado", "Threaded plug", "Bouchon fileté", "Tappo filettato", "Bujão roscado", "Gewindestopfen"),
    46: ("Manguito de dilatación", "Expansion coupling", "Manchon de dilatation", "Manicotto di dilatazione", "Luva de dilatação", "Dehnungsmuffe"),
    47: ("Abrazadera isofónica", "Acoustic clamp", "Collier isophonique", "Collare isofonico", "Abraçadeira isofónica", "Schallschutzschelle"),
    48: ("Soporte de pared", "Wall bracket", "Support mural", "Supporto a parete", "Suporte de parede", "Wandhalter"),
    49: ("Perfil carril", "Mounting rail", "Rail de montage", "Binario di montaggio", "Perfil trilho", "Montageschiene"),
    50: ("Taco de anclaje", "Wall anchor", "Cheville", "Tassello", "Bucha de ancoragem", "Dübel"),
    52: ("Brida de conexión grande", "Large connection flange", "Grande bride de raccordement", "Flangia di collegamento grande", "Flange de ligação grande", "Großer Anschlussflansch"),
    53: ("Contrabrida de conexión grande", "Large counter flange", "Grande contre-bride", "Controflangia grande", "Contraflange grande", "Großer Gegenflansch"),
    54: ("Tubo doblado en S", "S-bent tube", "Tube cintré en S", "Tubo curvato a S", "Tubo curvado em S", "S-Bogen"),
}
# Model references of each pipe system's fittings start with its prefix.
SYSTEM_PREFIX = {"KVRair": "KVR", "KVRairHP": "KVRHP", "Acero": "AC", "Cobre": "CU", "PE 100": "PE"}
PIPE_SYSTEM_TYPES = list(range(0, 12)) + [52, 53, 54]
DRAVENICS_TYPES = list(range(12, 26)) + list(range(27, 51))
DRAVENICS = "Dravenics"
# The six hose models the calculation picks from a chain's series and length (1, 2, 3 or more hoses).
HOSE_CLASSES = [("1", "Tubo flexible"), ("2", "Tubo flexible doble"), ("3", "Tubo flexible múltiple")]

# Valve types: names (in the order of SYSTEM_NAMES) and loss coefficient zeta of the open valve.
VALVE_TYPES = {
    0: (("Válvula de bola", "Ball valve", "Vanne à boisseau sphérique", "Valvola a sfera", "Válvula de esfera",
         "Kugelhahn"), 0.3),
    1: (("Válvula de bola con purga", "Ball valve with drain", "Vanne à boisseau sphérique avec purge",
         "Valvola a sfera con spurgo", "Válvula de esfera com dreno", "Kugelhahn mit Entleerung"), 0.4),
    2: (("Válvula de mariposa", "Butterfly valve", "Vanne papillon", "Valvola a farfalla", "Válvula borboleta",
         "Absperrklappe"), 0.6),
    3: (("Válvula de compuerta", "Gate valve", "Robinet-vanne", "Saracinesca", "Válvula gaveta", "Absperrschieber"),
        0.2),
    4: (("Válvula de retención", "Check valve", "Clapet anti-retour", "Valvola di ritegno", "Válvula de retenção",
         "Rückschlagventil"), 2.0),
    5: (("Válvula de seguridad", "Safety valve", "Soupape de sûreté", "Valvola di sicurezza", "Válvula de segurança",
         "Sicherheitsventil"), 3.0),
    6: (("Válvula de asiento", "Globe valve", "Robinet à soupape", "Valvola a globo", "Válvula globo",
         "Ventil mit Sitz"), 3.5),
    7: (("Válvula de aguja", "Needle valve", "Robinet à pointeau", "Valvola a spillo", "Válvula agulha",
         "Nadelventil"), 5.0),
    8: (("Electroválvula", "Solenoid valve", "Électrovanne", "Elettrovalvola", "Válvula solenoide", "Magnetventil"),
        4.0),
    9: (("Válvula de mariposa de brida", "Flanged butterfly valve", "Vanne papillon à brides",
         "Valvola a farfalla flangiata", "Válvula borboleta flangeada", "Absperrklappe mit Flansch"), 0.6),
    10: (("Válvula de bola con bloqueo", "Lockable ball valve", "Vanne à boisseau sphérique cadenassable",
          "Valvola a sfera con blocco", "Válvula de esfera com bloqueio", "Abschließbarer Kugelhahn"), 0.3),
    11: (("Reguladora de presión", "Pressure regulator", "Régulateur de pression", "Regolatore di pressione",
          "Regulador de pressão", "Druckregler"), 6.0),
    12: (("Válvula de bola de tres vías", "Three-way ball valve", "Vanne à boisseau sphérique trois voies",
          "Valvola a sfera a tre vie", "Válvula de esfera de três vias", "Dreiwege-Kugelhahn"), 0.8),
    13: (("Válvula de bola con enchufe rápido", "Ball valve with quick coupling",
          "Vanne à boisseau sphérique avec raccord rapide", "Valvola a sfera con innesto rapido",
          "Válvula de esfera com engate rápido", "Kugelhahn mit Schnellkupplung"), 1.0),
    14: (("Válvula de mariposa con reductor", "Gear-operated butterfly valve", "Vanne papillon à réducteur",
          "Valvola a farfalla con riduttore", "Válvula borboleta com redutor", "Absperrklappe mit Getriebe"), 0.6),
    15: (("Válvula de retención de disco", "Disc check valve", "Clapet anti-retour à disque",
          "Valvola di ritegno a disco", "Válvula de retenção de disco", "Scheibenrückschlagventil"), 2.5),
    16: (("Válvula de bola de brida", "Flanged ball valve", "Vanne à boisseau sphérique à brides",
          "Valvola a sfera flangiata", "Válvula de esfera flangeada", "Kugelhahn mit Flansch"), 0.3),
    17: (("Válvula de arranque progresivo", "Soft-start valve", "Vanne de démarrage progressif",
          "Valvola di avviamento progressivo", "Válvula de partida suave", "Sanftanlaufventil"), 1.5),
}
LAMBDA_VALVE = 0.02

SYSTEM_NAMES = ["nombre", "nombreENG", "nombreFRA", "nombreITA", "nombrePTB", "nombreDEU"]


def num(value):
    text = ("%.3f" % value).rstrip("0").rstrip(".")
    return text if text else "0"


class Codes:
    """Price codes of one file: seven characters, so no code holds another."""

    def __init__(self, prefix):
        self.prefix = prefix
        self.count = 0

    def next(self):
        self.count += 1
        return "%s%05d" % (self.prefix, self.count)


def attrs(pairs):
    return " ".join("%s=%s" % (name, quoteattr(str(value))) for name, value in pairs)


def thread_for(od, threads):
    chosen = threads[0]
    for thread in threads:
        if thread[1] <= od + 1.0:
            chosen = thread
    return chosen


def box_count(od):
    return 10 if od < 40 else 5 if od < 90 else 1


def pipes_file(standard, codes):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', '<TablaFamilias version="2">']
    for family, models in PIPES[standard]:
        lines.append('  <Familia %s>' % attrs([("nombre", family)]))
        for ref, name, norm, sizes, pmax, lam in models:
            lines.append('    <Modelo %s>' % attrs([("ref", ref), ("nombre", name), ("normativa", norm), ("ka", "0.0015"),
                                                   ("hw", "140"), ("color", 5), ("lambda", lam)]))
            for size, od, esp in sizes:
                code = "%s/%s" % (codes.next(), codes.next())  # 5.8 m pieces / 4 m pieces
                lines.append('      <Diametro %s/>' % attrs([("ref", size), ("dint", num(od - 2 * esp)), ("esp", num(esp)),
                                                             ("pmax", pmax), ("nbox", box_count(od)), ("codpre", code)]))
            lines.append('    </Modelo>')
        lines.append('  </Familia>')
    lines.append('</TablaFamilias>')
    return "\n".join(lines) + "\n"


def family_ods(family_models):
    ods = sorted({od for _, _, _, sizes, _, _ in family_models for _, od, _ in sizes})
    return ods


def fitting_sizes(kind, ods, threads):
    """(ref, dint1, dint2) of a pipe system's fitting kind, for every outer diameter of the system."""
    sizes = []
    for od in ods:
        thread = thread_for(od, threads)
        if kind in (2, 3, 5, 7):
            sizes.append(("%sx%s" % (num(od), thread[0]), od, thread[1]))
        elif kind == 4:
            sizes.append(("%sx%s" % (num(od), num(od)), od, od))
            sizes += [("%sx%s" % (num(od), num(d)), od, d) for d in reversed(ods) if d < od]
        elif kind == 10:
            sizes += [("%sx%s" % (num(od), num(d)), od, d) for d in reversed(ods) if d < od]
        elif kind == 9:
            if od <= 40:
                sizes.append((num(od), od, od))
        else:
            sizes.append((num(od), od, od))
    return sizes


def dravenics_sizes(kind, threads, ods):
    by_thread = lambda first, last: [(name, bore, bore) for name, bore in threads[first:last]]
    if kind == 22:  # one reducer from each thread to the next smaller one, smallest first
        return [("%sx%s" % (threads[i][0], threads[i - 1][0]), threads[i][1], threads[i - 1][1])
                for i in range(1, len(threads))]
    if kind == 12:  # clamps on a main line of each diameter, by outlet thread
        return [("%sx%s" % (num(od), threads[i][0]), od, threads[i][1]) for od in ods for i in clamp_outlets(od)]
    if kind == 13:  # drop fittings threaded 1/2"
        half = threads[2]
        return [("%sx%s" % (num(od), half[0]), od, half[1]) for od in ods if od <= 63]
    if kind in (17, 18, 19, 25, 27, 28, 29, 30, 47):
        return [(num(od), od, od) for od in ods]
    if kind in (23, 24):
        return [(num(od), od, od) for od in ods if od <= 63]
    if kind in (14, 15, 16):
        return by_thread(2, 8)
    if kind == 20:
        return by_thread(0, 5)
    if kind == 21:
        return by_thread(0, 8)
    if kind in (31, 32, 33, 34, 35, 48, 49, 50):
        return [(name, 0, 0) for name in ("M8", "M10", "M12", "M16")]
    return by_thread(0, 4)  # quick couplings, adapters and the other threaded parts


# Level changes that take off with a saddle clamp: for each main line, the riser outer diameters with
# a fixed part chain, without (kind 7) and with (kind 9) a shut-off valve on the clamp's outlet.
CLAMP_RISERS = {
    7: {25: [20, 25], 32: [20, 25], 40: [20, 25], 50: [20, 25, 32], 63: [20, 25, 32],
        75: [20, 25, 32, 40, 50, 63], 90: [20, 25, 32, 40, 50, 63],
        110: [20, 25, 32, 40, 50, 63, 75, 90], 140: [20, 25, 32, 40, 50, 63, 75, 90],
        160: [20, 25, 32, 40, 50, 63, 75, 90]},
    9: {25: [20], 32: [20], 40: [20, 25], 50: [25, 32], 63: [25, 32],
        75: [20, 25, 32, 40, 50, 63], 90: [20, 25, 32, 40, 50, 63],
        110: [25, 32, 40, 50, 63, 75, 90], 140: [20, 25, 32, 40, 50, 63, 75, 90],
        160: [20, 25, 32, 40, 50, 63, 75, 90]},
}
# Clamp outlets are made in these threads (indices into THREADS): 1/2", 1", 2", 3".
CLAMP_OUTLET_THREADS = [2, 4, 7, 9]
CLAMP_CONNECTOR = "KVR-03"   # the riser's male threaded connector (aluminium system)
CLAMP_REDUCER = "DRV-22"
CLAMP_VALVE = "DRV-V00"


def clamp_outlet(riser_od, threads):
    """Index of the smallest clamp outlet thread at least as large as the riser connector's thread."""
    connector = threads.index(thread_for(riser_od, threads))
    return next(i for i in CLAMP_OUTLET_THREADS if i >= connector), connector


def clamp_outlets(main_od):
    """Outlet threads (indices) of the clamps made for a main line: 1/2" and every one a fixed row needs."""
    needed = {2}
    for standard in THREADS.values():
        for risers in CLAMP_RISERS.values():
            for riser in risers.get(main_od, []):
                needed.add(clamp_outlet(riser, standard)[0])
    return sorted(needed)


def clamp_row(main_od, riser_od):
    """The clamp designation, the part chain (reducers down to the connector's thread, then the
    connector) and the valve designation, each as a pair (BSP, NPT). Where one standard needs fewer
    reducers, its designation of the extra ones is empty: a part not found is not added."""
    clamps, reducers, connectors, valves = [], [], [], []
    for standard in ("BSP", "NPT"):
        threads = THREADS[standard]
        outlet, connector = clamp_outlet(riser_od, threads)
        clamps.append("%sx%s" % (num(main_od), threads[outlet][0]))
        reducers.append(["%sx%s" % (threads[i][0], threads[i - 1][0]) for i in range(outlet, connector, -1)])
        connectors.append("%sx%s" % (num(riser_od), threads[connector][0]))
        valves.append(threads[outlet][0])
    steps = max(len(chain) for chain in reducers)
    reducers = [[""] * (steps - len(chain)) + chain for chain in reducers]
    chain = [(CLAMP_REDUCER, pair) for pair in zip(*reducers)] + [(CLAMP_CONNECTOR, tuple(connectors))]
    return tuple(clamps), chain, tuple(valves)


def fitting_model(ref, kind, names, norm, sizes, codes, marked, pmax):
    out = ['    <Modelo %s>' % attrs([("ref", ref)] + list(zip(SYSTEM_NAMES, names)) +
                                    [("normativa", norm), ("tipo", kind), ("color", 7)])]
    for i, (size, d1, d2) in enumerate(sizes):
        figure = "F%02d-%s" % (kind, size.replace("\"", "").replace(" ", ""))
        if marked and i == len(sizes) - 1:
            figure = figure.replace("-", "_", 1)  # a size not yet available
        out.append('      <Diametro %s/>' % attrs([("ref", size), ("dint1", num(d1)), ("dint2", num(d2)),
                                                   ("dLong", num(max(d1, 20) * 1.5)), ("pmax", pmax),
                                                   ("figura", figure), ("nbox", box_count(d1)), ("codpre", codes.next())]))
    out.append('    </Modelo>')
    return out


def fittings_file(standard, codes):
    threads = THREADS[standard]
    lines = ['<?xml version="1.0" encoding="utf-8"?>', '<TablaFamilias>']
    all_ods = set()
    for family, models in PIPES[standard]:
        ods = family_ods(models)
        all_ods.update(ods)
        pmax = max(model[4] for model in models)
        prefix = SYSTEM_PREFIX[family]
        lines.append('  <Familia %s>' % attrs([("nombre", family)]))
        for kind in PIPE_SYSTEM_TYPES:
            classes = HOSE_CLASSES if kind == 9 and family.startswith("KVRair") else [("", None)]
            for suffix, spanish in classes:
                names = FITTING_NAMES[kind]
                if spanish:
                    names = (spanish,) + tuple("%s (%s)" % (name, suffix) for name in names[1:])
                ref = "%s-%02d%s" % (prefix, kind, ("-" + suffix) if suffix else "")
                lines += fitting_model(ref, kind, names, "ISO 8434" if kind != 9 else "EN 853", fitting_sizes(kind, ods, threads),
                                       codes, kind == 1, pmax)
        lines.append('  </Familia>')
    main_ods = sorted(od for od in all_ods if od >= 20)
    lines.append('  <Familia %s>' % attrs([("nombre", DRAVENICS)]))
    for kind in DRAVENICS_TYPES:
        lines += fitting_model("DRV-%02d" % kind, kind, FITTING_NAMES[kind], "ISO 228" if standard == "BSP" else "ASME B1.20.1",
                               dravenics_sizes(kind, threads, [od for od in main_ods if od in (20, 25, 32, 40, 50, 63, 75, 90, 110, 140, 160)]),
                               codes, kind == 43, 16)
    lines.append('  </Familia>')
    lines.append('</TablaFamilias>')
    return "\n".join(lines) + "\n"


# Valve families: family name, models (reference, type, maximum pressure, thread sizes used).
VALVES = [
    (DRAVENICS, [("DRV-V%02d" % kind, kind, 16, 11) for kind in VALVE_TYPES if kind != 11]),
    ("KVRair", [("KVR-V00", 0, 16, 11), ("KVR-V02", 2, 16, 11), ("KVR-V11", 11, 16, 11)]),
    ("KVRairHP", [("KVRHP-V00", 0, 40, 8), ("KVRHP-V11", 11, 40, 8)]),
]


def valves_file(standard, codes):
    threads = THREADS[standard]
    lines = ['<?xml version="1.0" encoding="utf-8"?>', '<TablaFamilias>']
    for family, models in VALVES:
        lines.append('  <Familia %s>' % attrs([("nombre", family)]))
        for ref, kind, pmax, count in models:
            zeta = VALVE_TYPES[kind][1]
            lines.append('    <Modelo %s>' % attrs([("ref", ref)] + list(zip(SYSTEM_NAMES, VALVE_TYPES[kind][0])) +
                                                   [("normativa", "EN 13547" if kind != 11 else "EN 1349"), ("tipo", kind),
                                                    ("tmax", 80), ("color", 1), ("lambda", LAMBDA_VALVE)]))
            for (name, bore), pipe_od in list(zip(threads, VALVE_PIPE_OD))[:count]:
                kv = 0.04 * bore * bore / math.sqrt(zeta)
                le = zeta * bore / 1000 / LAMBDA_VALVE
                figure = "V%02d-%s" % (kind, name.replace("\"", "").replace(" ", ""))
                lines.append('      <Diametro %s/>' % attrs([("ref", name), ("dint1", num(bore)), ("dint2", num(pipe_od)),
                                                             ("kv", "%.1f" % kv), ("le", "%.2f" % le), ("pmax", pmax),
                                                             ("figura", figure), ("nbox", box_count(bore)),
                                                             ("codpre", codes.next())]))
            lines.append('    </Modelo>')
        lines.append('  </Familia>')
    lines.append('</TablaFamilias>')
    return "\n".join(lines) + "\n"


# Compressors: family, models (type, pressure in bar, built-in receiver in litres, motor powers in kW)
# and the specific power in kW per m³/min of free air, by type; small machines are less efficient.
COMPRESSORS = [
    ("Aurelian", [(6, 8, 0, [5.5, 7.5, 11, 15, 22, 30, 37, 45, 55, 75, 90, 110]),
                  (6, 10, 0, [5.5, 7.5, 11, 15, 22, 30, 37, 45, 55, 75]),
                  (6, 13, 0, [7.5, 11, 15, 22, 30])]),
    ("Bravik", [(0, 10, 100, [1.5, 2.2, 3, 4]), (1, 15, 270, [4, 5.5, 7.5, 11]), (4, 30, 0, [4, 7.5, 11])]),
    ("Corvane", [(3, 8, 24, [0.55, 0.75]), (2, 8, 50, [1.1, 1.5, 2.2])]),
    ("Dalmor", [(5, 8, 0, [2.2, 3, 4, 5.5, 7.5]), (7, 10, 0, [1.5, 2.2, 3.7, 5.5])]),
]
SPECIFIC_POWER = {0: 9.5, 1: 8.8, 2: 10.0, 3: 11.0, 4: 14.0, 5: 7.6, 6: 5.6, 7: 10.5}
# Screw machines lose about 5 % of delivery per bar above 7.
SCREW_PRESSURE_PENALTY = 0.05
COMPRESSOR_COLOUR = 5


def specific_power(kind, bar, kw):
    base = SPECIFIC_POWER[kind] * (1 + (SCREW_PRESSURE_PENALTY * (bar - 7) if kind == 6 else 0))
    return base * (1 + 0.15 * math.exp(-kw / 15))


def compressor_connection(flow_m3min):
    for limit, thread in ((1.5, "G 1/2"), (3.5, "G 3/4"), (7, "G 1"), (12, "G 1 1/2")):
        if flow_m3min <= limit:
            return thread
    return "G 2"


def compressors_file(codes):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', '<TablaFamilias>']
    for family, series in COMPRESSORS:
        lines.append('  <Familia %s>' % attrs([("nombre", family)]))
        for kind, bar, receiver, powers in series:
            for kw in powers:
                flow = kw / specific_power(kind, bar, kw)  # m³/min
                length = 500 + 260 * kw ** 0.55 + receiver * 2
                width = 350 + 90 * kw ** 0.5
                height = 550 + 120 * kw ** 0.45
                weight = 40 + 20 * kw ** 0.85 + receiver * 0.3
                lines.append('    <Modelo %s/>' % attrs([
                    ("ref", "%s-%s%s-%d" % (family[:3].upper(), "PDXSAVTO"[kind], num(kw), bar)), ("tipo", kind),
                    ("presion", num(bar)), ("deposito", num(receiver)), ("caudal", "%.1f" % (flow * 1000)),
                    ("potencia", num(kw)), ("largo", "%.0f" % length), ("ancho", "%.0f" % width),
                    ("alto", "%.0f" % height), ("peso", "%.0f" % weight), ("conex", compressor_connection(flow)),
                    ("color", COMPRESSOR_COLOUR), ("codpre", codes.next())]))
        lines.append('  </Familia>')
    lines.append('</TablaFamilias>')
    return "\n".join(lines) + "\n"


# Dryers: refrigerated (m³/min at ISO 7183 conditions) and desiccant; single phase up to this flow.
REFRIGERATED_FLOWS = [0.35, 0.6, 0.85, 1.2, 1.8, 2.4, 3.0, 3.9, 5.0, 6.2, 7.5, 9.5, 12, 15, 19, 24, 30]
DESICCANT_FLOWS = [0.5, 1, 2, 3.5, 5.5, 8, 10]
SINGLE_PHASE_LIMIT = 6.2
DRYER_COLOUR = 4


def refrigerant(flow):
    return "R134a" if flow <= 2.4 else "R513A" if flow <= 9.5 else "R410A"


def dryers_file(codes):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', '<TablaFamilias>']
    for family, flows, drop in (("Frigon", REFRIGERATED_FLOWS, lambda i, n: 0.25 - 0.15 * i / (n - 1)),
                                ("Secalis", DESICCANT_FLOWS, lambda i, n: 0.2)):
        lines.append('  <Familia %s>' % attrs([("nombre", family)]))
        for i, flow in enumerate(flows):
            single = flow <= SINGLE_PHASE_LIMIT
            lines.append('    <Modelo %s/>' % attrs([
                ("ref", "%s-%s" % (family[:3].upper(), num(round(flow * 1000)))),
                ("refrig", refrigerant(flow) if family == "Frigon" else ""), ("caudal", num(round(flow * 1000))),
                ("caidaP", "%.2f" % drop(i, len(flows))), ("fases", 1 if single else 3),
                ("voltaje", 230 if single else 400), ("frecuencia", "50"),
                ("largo", "%.0f" % (400 + 180 * flow ** 0.5)), ("ancho", "%.0f" % (350 + 110 * flow ** 0.5)),
                ("alto", "%.0f" % (500 + 260 * flow ** 0.45)), ("peso", "%.0f" % (20 + 38 * flow ** 0.85)),
                ("color", DRYER_COLOUR), ("codpre", codes.next())]))
        lines.append('  </Familia>')
    lines.append('</TablaFamilias>')
    return "\n".join(lines) + "\n"


# Tanks: family, orientation (0 vertical, 1 horizontal), maximum pressure in bar, capacities in litres.
TANKS = [
    ("Ferrania", 0, 11, [90, 150, 200, 270, 300, 500, 720, 900, 1000, 1500, 2000, 3000, 5000]),
    ("Ferrania AP", 0, 16, [270, 500, 1000, 2000, 3000]),
    ("Ludor", 1, 11, [24, 50, 100, 200, 270, 500]),
    ("Ludor AP", 1, 16, [100, 270, 500]),
]
# A 10 % torispherical end holds about 0.0847 D³ and stands 0.2 D beyond the shell.
DISHED_END_VOLUME = 0.0847
DISHED_END_HEIGHT = 0.2
SHELL_LENGTH_TO_DIAMETER = {0: 2.2, 1: 2.0}
STEEL_STRESS = 140.0 * 0.85  # allowed stress (MPa) times joint efficiency
STEEL_DENSITY = 7.85e-6  # kg/mm³
TANK_COLOUR = 8


def tanks_file(codes):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', '<TablaFamilias>']
    for family, orientation, bar, capacities in TANKS:
        lines.append('  <Familia %s>' % attrs([("nombre", family)]))
        for litres in capacities:
            volume = litres * 1e6
            ratio = SHELL_LENGTH_TO_DIAMETER[orientation]
            diameter = round((volume / (math.pi / 4 * ratio + 2 * DISHED_END_VOLUME)) ** (1 / 3))
            shell = (volume - 2 * DISHED_END_VOLUME * diameter ** 3) / (math.pi / 4 * diameter ** 2)
            overall = shell + 2 * DISHED_END_HEIGHT * diameter
            wall = bar / 10 * diameter / (2 * STEEL_STRESS) + 1.5
            area = math.pi * diameter * shell + 2 * 1.09 * diameter ** 2
            length, height = (overall, diameter) if orientation else (diameter, overall)
            lines.append('    <Modelo %s/>' % attrs([
                ("ref", "%s-%s%d-%d" % (family[:3].upper(), "VH"[orientation], litres, bar)), ("capacidad", litres),
                ("Pmax", bar), ("orienta", orientation), ("largo", "%.0f" % length), ("ancho", diameter),
                ("alto", "%.0f" % height), ("peso", "%.0f" % (area * wall * STEEL_DENSITY * 1.15)),
                ("color", TANK_COLOUR), ("codpre", codes.next())]))
        lines.append('  </Familia>')
    lines.append('</TablaFamilias>')
    return "\n".join(lines) + "\n"


def definition(records):
    """A data definition: record name, caption format, placeholders, and (attribute, type, unit, label)."""
    lines = ['<?xml version="1.0" encoding="utf-8"?>', '<Definicion>', '  <Idioma Codigo="ESN">']
    for name, caption, placeholders, properties in records:
        lines.append('    <Registro %s>' % attrs([("Nombre", name), ("Formato", caption)] + placeholders))
        for attribute, kind, unit, label in properties:
            pairs = [("Nombre", attribute), ("Tipo", kind), ("Etiqueta", label)]
            if unit:
                pairs += [("Unidad", unit), ("Decimales", 2)]
            lines.append('      <Propiedad %s/>' % attrs(pairs))
        lines.append('    </Registro>')
    lines += ['  </Idioma>', '</Definicion>']
    return "\n".join(lines) + "\n"


FAMILY = ("Familia", "%1", [("V1", "nombre")], [("nombre", "unique", None, "Nombre")])
NAMES = [("nombre", "string", None, "Nombre")] + [(a, "string", None, "Nombre (%s)" % a[6:]) for a in SYSTEM_NAMES[1:]]
DEFINITIONS = {
    "Kelvora02": [FAMILY,
                  ("Modelo", "%1-%2 (%3)", [("V1", "ref"), ("V2", "nombre"), ("V3", "normativa")],
                   [("ref", "unique", None, "Referencia"), ("nombre", "string", None, "Nombre"),
                    ("normativa", "string", None, "Normativa"), ("ka", "double", None, "Rugosidad"),
                    ("hw", "double", None, "Coeficiente Hazen-Williams"), ("color", "int", None, "Color"),
                    ("lambda", "double", None, "Coeficiente de fricción")]),
                  ("Diametro", "%1 (%2/%3)", [("V1", "ref"), ("U2", "dint"), ("U3", "esp")],
                   [("ref", "unique", None, "Tamaño"), ("dint", "double", "Dimensiones", "Diámetro interior (~DIM~)"),
                    ("esp", "double", "Dimensiones", "Espesor (~DIM~)"), ("pmax", "double", "Presión", "Presión máxima (~PRES~)"),
                    ("nbox", "double", None, "Unidades por caja"), ("codpre", "string", None, "Código de precio")])],
    "Kelvora03": [FAMILY,
                  ("Modelo", "%1-%2 (%3)", [("V1", "ref"), ("V2", "nombre"), ("V3", "normativa")],
                   [("ref", "unique", None, "Referencia")] + NAMES +
                   [("normativa", "string", None, "Normativa"), ("tipo", "int", None, "Tipo"), ("color", "int", None, "Color")]),
                  ("Diametro", "%1 [%2]", [("V1", "ref"), ("U2", "dint1")],
                   [("ref", "unique", None, "Tamaño"), ("dint1", "double", "Dimensiones", "Diámetro 1 (~DIM~)"),
                    ("dint2", "double", "Dimensiones", "Diámetro 2 (~DIM~)"), ("dLong", "double", "Dimensiones", "Longitud (~DIM~)"),
                    ("pmax", "double", "Presión", "Presión máxima (~PRES~)"), ("figura", "string", None, "Figura"),
                    ("nbox", "double", None, "Unidades por caja"), ("codpre", "string", None, "Código de precio")])],
    "Kelvora04": [FAMILY,
                  ("Modelo", "%1-%2 (%3)", [("V1", "ref"), ("V2", "nombre"), ("V3", "normativa")],
                   [("ref", "unique", None, "Referencia")] + NAMES +
                   [("normativa", "string", None, "Normativa"), ("tipo", "int", None, "Tipo"),
                    ("tmax", "double", "Temperatura", "Temperatura máxima (~TEMP~)"), ("color", "int", None, "Color"),
                    ("lambda", "double", None, "Coeficiente de fricción")]),
                  ("Diametro", "%1 [%2] (%3)", [("V1", "ref"), ("U2", "dint1"), ("V3", "le")],
                   [("ref", "unique", None, "Tamaño"), ("dint1", "double", "Dimensiones", "Diámetro de rosca (~DIM~)"),
                    ("dint2", "double", "Dimensiones", "Diámetro de tubo (~DIM~)"), ("kv", "double", None, "Kv (m³/h)"),
                    ("le", "double", "Longitud", "Longitud equivalente (~LONG~)"),
                    ("pmax", "double", "Presión", "Presión máxima (~PRES~)"), ("figura", "string", None, "Figura"),
                    ("nbox", "double", None, "Unidades por caja"), ("codpre", "string", None, "Código de precio")])],
}
# The compressor, dryer and tank definitions: a new "Modelo" gets every attribute the program writes.
EQUIPMENT_DEFINITIONS = {
    "Kelvora01": [FAMILY,
                  ("Modelo", "%1", [("V1", "ref")],
                   [("ref", "unique", None, "Referencia"), ("tipo", "int", None, "Tipo"),
                    ("presion", "double", "Presión", "Presión (~PRES~)"), ("deposito", "double", None, "Vol. depósito (l)"),
                    ("caudal", "double", "Caudal", "Caudal (~CAUDAL~)"),
                    ("potencia", "double", "Potencia eléctrica", "Potencia (~PELEC~)"),
                    ("largo", "double", "Dimensiones", "Largo (~DIM~)"), ("ancho", "double", "Dimensiones", "Ancho (~DIM~)"),
                    ("alto", "double", "Dimensiones", "Alto (~DIM~)"), ("peso", "double", None, "Peso (Kg)"),
                    ("conex", "string", None, "Conexión"), ("color", "int", None, "Color"),
                    ("codpre", "string", None, "Código precios")])],
    "Kelvora05": [FAMILY,
                  ("Modelo", "%1", [("V1", "ref")],
                   [("ref", "unique", None, "Referencia"), ("refrig", "string", None, "Refrigerante"),
                    ("caudal", "double", "Caudal", "Caudal (~CAUDAL~)"),
                    ("caidaP", "double", "Presión", "Caída pres. (~PRES~)"), ("fases", "int", None, "Nº de fases"),
                    ("voltaje", "double", None, "Tensión (V)"), ("frecuencia", "string", None, "Frecuencia (Hz)"),
                    ("largo", "double", "Dimensiones", "Largo (~DIM~)"), ("ancho", "double", "Dimensiones", "Ancho (~DIM~)"),
                    ("alto", "double", "Dimensiones", "Alto (~DIM~)"), ("peso", "double", None, "Peso (Kg)"),
                    ("color", "int", None, "Color"), ("codpre", "string", None, "Código precios")])],
    "Kelvora06": [FAMILY,
                  ("Modelo", "%1", [("V1", "ref")],
                   [("ref", "unique", None, "Referencia"), ("capacidad", "double", None, "Capacidad (l)"),
                    ("Pmax", "double", "Presión", "Presión máx. (~PRES~)"), ("orienta", "int", None, "Orientación"),
                    ("largo", "double", "Dimensiones", "Largo (~DIM~)"), ("ancho", "double", "Dimensiones", "Ancho (~DIM~)"),
                    ("alto", "double", "Dimensiones", "Alto (~DIM~)"), ("peso", "double", None, "Peso (Kg)"),
                    ("color", "int", None, "Color"), ("codpre", "string", None, "Código precios")])],
}


# Entries the network code names itself: the six hose models, the default valve models of each
# series and the valve sized by hand for main lines of 75 and 90 (a reference per thread standard).
FIXED_HEADER = """#pragma once
// Generated by scripts/gen_bdatos.py: catalogue entries that the network names itself.
#include <array>

struct ModeloFlexibleFijo {
  const char* serie;    // "KVRairHP", or null for every other series
  int tubos;            // hoses in the chain: 1, 2, or 3 for three or more
  const char* modelo;
};
inline constexpr std::array<ModeloFlexibleFijo, 6> kModelosFlexibles = {{
%(hoses)s
}};

inline constexpr const char* kValvulaCorteAltaPresion = "%(hp_valve)s";
inline constexpr const char* kValvulaReguladoraAltaPresion = "%(hp_regulator)s";

struct ValvulaFija {
  double diametro;           // outer diameter of the main line, mm
  const char* modelo;
  const char* referencia[2];  // BSP and NPT catalogues
  const char* conexion;       // the fitting joining each side of the valve to the line
  const char* referenciaConexion[2];
};
inline constexpr std::array<ValvulaFija, 2> kValvulasFijas = {{
%(fixed_valves)s
}};
"""


def clamp_file():
    """The fixed rows of the level changes taking off with a saddle clamp: for each kind (7 alone, 9
    with a valve) and pair of main line and riser outer diameters, the clamp's size, the parts from
    its outlet down to the riser (reducers, then the male connector) and the valve on the outlet,
    each designation per thread standard ("ref" standard, "refNPT" NPT). An empty designation names
    no part in that standard."""
    lines = ['<?xml version="1.0" encoding="utf-8"?>', '<TablaCollarines>']
    for kind in (7, 9):
        for main_od, risers in CLAMP_RISERS[kind].items():
            for riser_od in risers:
                clamp, chain, valve = clamp_row(main_od, riser_od)
                row = [("tipo", kind), ("principal", main_od), ("montante", riser_od), ("ref", clamp[0]), ("refNPT", clamp[1])]
                if kind == 9:
                    row += [("valvula", CLAMP_VALVE), ("refValvula", valve[0]), ("refValvulaNPT", valve[1])]
                lines.append('  <Collarin %s>' % attrs(row))
                for model, pair in chain:
                    lines.append('    <Pieza %s/>' % attrs([("modelo", model), ("ref", pair[0]), ("refNPT", pair[1])]))
                lines.append('  </Collarin>')
    lines.append('</TablaCollarines>')
    return "\n".join(lines) + "\n"


def fixed_header():
    hoses = []
    for family, series in (("KVRairHP", '"KVRairHP"'), ("KVRair", "nullptr")):
        for suffix, _ in HOSE_CLASSES:
            hoses.append('    {%s, %s, "%s-09-%s"},' % (series, suffix, SYSTEM_PREFIX[family], suffix))
    valves = ['    {75, "DRV-V16", {"2 1/2\\"", "2 1/2\\""}, "KVR-03", {"75x2 1/2\\"", "75x2 1/2\\""}},',
              '    {90, "DRV-V16", {"3\\"", "3\\""}, "KVR-03", {"90x3\\"", "90x3\\""}},']
    return FIXED_HEADER % {"hoses": "\n".join(hoses), "hp_valve": "KVRHP-V00", "hp_regulator": "KVRHP-V11",
                           "fixed_valves": "\n".join(valves)}


def write(name, text):
    with open(os.path.join(OUT, name), "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def main():
    os.makedirs(OUT, exist_ok=True)
    for standard, suffix, letter in (("BSP", "", "K"), ("NPT", "_NPT", "N")):
        write("Kelvora02%s.xml" % suffix, pipes_file(standard, Codes(letter + "T")))
        write("Kelvora03%s.xml" % suffix, fittings_file(standard, Codes(letter + "A")))
        write("Kelvora04%s.xml" % suffix, valves_file(standard, Codes(letter + "V")))
        for base, records in DEFINITIONS.items():
            write("%s%s.xdd" % (base, suffix), definition(records))
    write("Kelvora01.xml", compressors_file(Codes("KC")))
    write("Kelvora05.xml", dryers_file(Codes("KS")))
    write("Kelvora06.xml", tanks_file(Codes("KD")))
    write("KelvoraCollarines.xml", clamp_file())
    for base, records in EQUIPMENT_DEFINITIONS.items():
        write("%s.xdd" % base, definition(records))
    header = os.path.join(ROOT, "Kelvora", "Catalogues", "catalogues", "ModelosFijos.h")
    with open(header, "w", encoding="utf-8", newline="\n") as out:
        out.write(fixed_header())


if __name__ == "__main__":
    main()
