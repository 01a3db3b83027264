# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the twelve piece pictures and the window icon of Pionvert3 into a folder (default: this one).
# The white and black sets come from the same shapes: white filled light with a dark outline, black
# filled dark with light details.
import sys, os
out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))

BASE = [
    '<path d="M 24 76 L 76 76 L 78 83 L 22 83 Z"/>',
    '<rect x="17" y="82" width="66" height="10" rx="3"/>',
]

P = {}
P['pion'] = dict(
    formes=[
        '<path d="M 42 44 C 42 58 36 67 30 77 L 70 77 C 64 67 58 58 58 44 Z"/>',
        '<rect x="35" y="40" width="30" height="7" rx="3"/>',
        '<circle cx="50" cy="28" r="13"/>',
    ] + BASE,
    details=[])
P['tour'] = dict(
    formes=[
        '<path d="M 33 77 L 36 44 L 64 44 L 67 77 Z"/>',
        '<rect x="30" y="39" width="40" height="7" rx="2"/>',
        '<path d="M 28 40 L 28 15 L 37 15 L 37 22 L 45.5 22 L 45.5 15 L 54.5 15 L 54.5 22 L 63 22 L 63 15 L 72 15 L 72 40 Z"/>',
    ] + BASE,
    details=['<path d="M 30 30 L 70 30"/>'])
P['fou'] = dict(
    formes=[
        '<path d="M 41 53 C 40 62 35 69 31 77 L 69 77 C 65 69 60 62 59 53 Z"/>',
        '<rect x="34" y="47" width="32" height="8" rx="3"/>',
        '<path d="M 50 15 C 63 24 68 36 61 48 L 39 48 C 32 36 37 24 50 15 Z"/>',
        '<circle cx="50" cy="11" r="5"/>',
    ] + BASE,
    details=['<path d="M 58 26 L 48 38"/>'])
P['dame'] = dict(
    formes=[
        '<path d="M 40 51 C 39 61 34 69 30 77 L 70 77 C 66 69 61 61 60 51 Z"/>',
        '<rect x="33" y="45" width="34" height="8" rx="3"/>',
        '<path d="M 35 46 L 25 22 L 39 35 L 38 16 L 47 33 L 50 12 L 53 33 L 62 16 L 61 35 L 75 22 L 65 46 Z"/>',
        '<circle cx="25" cy="21" r="4"/>',
        '<circle cx="38" cy="15" r="4"/>',
        '<circle cx="50" cy="10" r="4"/>',
        '<circle cx="62" cy="15" r="4"/>',
        '<circle cx="75" cy="21" r="4"/>',
    ] + BASE,
    details=['<path d="M 37 40 Q 50 37 63 40"/>'])
P['roi'] = dict(
    formes=[
        '<path d="M 40 51 C 39 61 34 69 30 77 L 70 77 C 66 69 61 61 60 51 Z"/>',
        '<rect x="33" y="45" width="34" height="8" rx="3"/>',
        '<path d="M 37 46 L 30 30 C 40 24 60 24 70 30 L 63 46 Z"/>',
        '<path d="M 46.5 26 L 46.5 17 L 41 17 L 41 11 L 46.5 11 L 46.5 5 L 53.5 5 L 53.5 11 L 59 11 L 59 17 L 53.5 17 L 53.5 26 Z"/>',
    ] + BASE,
    details=['<path d="M 34 37 Q 50 33 66 37"/>'])
P['cavalier'] = dict(
    formes=[
        '<path d="M 31 77 C 35 68 44 61 43 55 C 37 58 32 60 27 61 C 21 62 18 57 20 53 '
        'C 23 46 29 40 33 32 C 38 24 46 19 55 18 L 61 9 L 65 21 '
        'C 75 33 77 58 71 77 Z"/>',
    ] + BASE,
    details=['<circle cx="42" cy="31" r="2.6" class="plein"/>',
             '<path d="M 63 27 C 69 40 69 58 65 72"/>',
             '<path d="M 20.5 55.5 L 26 55"/>'])

ANNEAUX = {'pion': (40, 7, 35, 30), 'tour': (39, 7, 30, 40), 'fou': (47, 8, 34, 32), 'dame': (45, 8, 33, 34),
           'roi': (45, 8, 33, 34), 'cavalier': None}

def lignes_noires(nom):
    d = ['<path d="M 23 87 L 77 87"/>']
    a = ANNEAUX[nom]
    if a:
        y, h, x, w = a
        d.append(f'<path d="M {x + 5} {y + h / 2} L {x + w - 5} {y + h / 2}"/>')
    return d

STYLES = {
    'blanc': dict(fond='#fbfaf5', trait='#1b1b1b', detail='#1b1b1b'),
    'noir': dict(fond='#2a2a2a', trait='#0a0a0a', detail='#e4e4e4'),
}

def svg(nom, couleur):
    s = STYLES[couleur]
    p = P[nom]
    lignes = [
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" width="100" height="100">',
        f'  <!-- Pionvert3: {couleur} {nom} -->',
        f'  <g fill="{s["fond"]}" stroke="{s["trait"]}" stroke-width="3.5" stroke-linejoin="round">',
    ]
    lignes += ['    ' + f for f in p['formes']]
    lignes.append('  </g>')
    details = p['details'] + (lignes_noires(nom) if couleur == 'noir' else [])
    if details:
        lignes.append(f'  <g fill="none" stroke="{s["detail"]}" stroke-width="2.5" stroke-linecap="round">')
        for d in details:
            if 'plein' in d:
                d = d.replace(' class="plein"', f' fill="{s["detail"]}" stroke="none"')
            lignes.append('    ' + d)
        lignes.append('  </g>')
    lignes.append('</svg>')
    return '\n'.join(lignes) + '\n'

for nom in P:
    for couleur in STYLES:
        open(os.path.join(out, f'{couleur}_{nom}.svg'), 'w').write(svg(nom, couleur))

# The window icon: the white knight on a board square of the program's green.
def icone():
    s = STYLES['blanc']
    p = P['cavalier']
    lignes = [
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" width="100" height="100">',
        '  <!-- Pionvert3: window icon -->',
        '  <rect x="3" y="3" width="94" height="94" rx="12" fill="#008000" stroke="#ffffff" stroke-width="4"/>',
        '  <g transform="translate(5 3) scale(0.9)">',
        f'    <g fill="{s["fond"]}" stroke="{s["trait"]}" stroke-width="4" stroke-linejoin="round">',
    ]
    lignes += ['      ' + f for f in p['formes']]
    lignes.append('    </g>')
    lignes.append(f'    <g fill="none" stroke="{s["detail"]}" stroke-width="3" stroke-linecap="round">')
    for d in p['details']:
        if 'plein' in d:
            d = d.replace(' class="plein"', f' fill="{s["detail"]}" stroke="none"')
        lignes.append('      ' + d)
    lignes += ['    </g>', '  </g>', '</svg>']
    return '\n'.join(lignes) + '\n'

open(os.path.join(out, 'icone.svg'), 'w').write(icone())
