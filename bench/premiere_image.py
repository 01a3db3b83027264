#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Pixel watcher of the board window's start, under the X display of $DISPLAY (bench/demarrage.sh
starts one): the time from process start to the first frame on screen that equals the settled
board, read from the screen itself rather than from the program's own hook.

Each program given is first left to settle (nothing changes on screen for a while): that screen is
its reference. Then, runs interleaved between the programs, the screen is read in a loop from the
moment the process is started; the first read that equals the reference gives the time. A read
takes a few milliseconds: the times are that much coarse, the same for every program.

Usage: bench/premiere_image.py [--essais N] game_file program [program...]
"""

import argparse
import ctypes
import ctypes.util
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ZPIXMAP = 2
TOUS_LES_PLANS = ctypes.c_ulong(0xFFFFFFFF)
CALME_S = 1.5  # the screen unchanged this long: settled
ATTENTE_MAX_S = 20.0


class Ecran:
    """Reads the root window's pixels through Xlib."""

    class XImage(ctypes.Structure):
        _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                    ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                    ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                    ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                    ("bits_per_pixel", ctypes.c_int)]

    def __init__(self):
        x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XGetImage.restype = ctypes.POINTER(Ecran.XImage)
        x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                  ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x11.XDisplayWidth.argtypes = x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x11 = x11
        self.libc = ctypes.CDLL(None)
        self.libc.free.argtypes = [ctypes.c_void_p]
        self.affichage = x11.XOpenDisplay(None)
        if not self.affichage:
            sys.exit("pas d'affichage X (DISPLAY)")
        self.racine = x11.XDefaultRootWindow(self.affichage)
        self.ecran = (0, 0, x11.XDisplayWidth(self.affichage, 0), x11.XDisplayHeight(self.affichage, 0))
        self.zone = self.ecran

    def lire(self):
        x, y, largeur, hauteur = self.zone
        image = self.x11.XGetImage(self.affichage, self.racine, x, y, largeur, hauteur, TOUS_LES_PLANS, ZPIXMAP)
        contenu = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * hauteur)
        # XDestroyImage is a macro; the default one frees the pixels and the record, both from malloc.
        self.libc.free(image.contents.data)
        self.libc.free(ctypes.cast(image, ctypes.c_void_p))
        return contenu


def boite(vide, images, largeur):
    """The rows and columns where some image differs from the empty screen (4 bytes a pixel)."""
    lignes = [y for y in range(len(vide) // (4 * largeur))
              if any(i[y * 4 * largeur:(y + 1) * 4 * largeur] != vide[y * 4 * largeur:(y + 1) * 4 * largeur]
                     for i in images)]
    if not lignes:
        return None
    colonnes = [x for x in range(largeur)
                if any(i[(y * largeur + x) * 4:(y * largeur + x + 1) * 4] != vide[(y * largeur + x) * 4:(y * largeur + x + 1) * 4]
                       for i in images for y in lignes[::8])]
    return colonnes[0], lignes[0], colonnes[-1] + 1 - colonnes[0], lignes[-1] + 1 - lignes[0]


def lancer(programme, partie, environnement):
    return subprocess.Popen([programme, partie], env=environnement, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)


def arreter(processus):
    processus.send_signal(signal.SIGTERM)
    try:
        processus.wait(5)
    except subprocess.TimeoutExpired:
        processus.kill()
        processus.wait()


def reference(ecran, programme, partie, environnement):
    """The screen once the program has settled."""
    processus = lancer(programme, partie, environnement)
    depart = time.monotonic()
    derniere, depuis = ecran.lire(), time.monotonic()
    while time.monotonic() - depuis < CALME_S:
        if time.monotonic() - depart > ATTENTE_MAX_S:
            arreter(processus)
            sys.exit(f"{programme} : l'écran ne se stabilise pas")
        lue = ecran.lire()
        if lue != derniere:
            derniere, depuis = lue, time.monotonic()
        time.sleep(0.01)
    arreter(processus)
    return derniere


def mesurer(ecran, programme, partie, environnement, attendue, vide):
    """Milliseconds to the first frame that is not the empty screen, and to the settled one."""
    premiere = None
    depart = time.monotonic()
    processus = lancer(programme, partie, environnement)
    try:
        while True:
            lue = ecran.lire()
            maintenant = (time.monotonic() - depart) * 1000
            if premiere is None and lue != vide:
                premiere = maintenant
            if lue == attendue:
                return premiere if premiere is not None else maintenant, maintenant
            if maintenant > ATTENTE_MAX_S * 1000:
                sys.exit(f"{programme} : l'image stable n'est jamais revenue")
    finally:
        arreter(processus)


def main():
    arguments = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    arguments.add_argument("--essais", type=int, default=15)
    arguments.add_argument("partie")
    arguments.add_argument("programmes", nargs="+")
    options = arguments.parse_args()

    ecran = Ecran()
    with tempfile.TemporaryDirectory() as donnees:
        # The program's own folders, the same for every run and every program.
        environnement = dict(os.environ, XDG_DATA_HOME=f"{donnees}/data", XDG_CACHE_HOME=f"{donnees}/cache",
                             XDG_CONFIG_HOME=f"{donnees}/config")
        environnement.pop("PIONVERT_QUITTER_APRES_PEINTURE", None)
        vide = ecran.lire()
        attendues = {p: reference(ecran, p, options.partie, environnement) for p in options.programmes}
        if len(set(attendues.values())) > 1:
            print("attention : les programmes ne montrent pas la même image", file=sys.stderr)
        # Only the window's box is read from then on, which makes a read shorter.
        if zone := boite(vide, list(attendues.values()), ecran.ecran[2]):
            ecran.zone = zone
            vide = ecran.lire()
            attendues = {p: reference(ecran, p, options.partie, environnement) for p in options.programmes}
        temps = {p: ([], []) for p in options.programmes}
        for _ in range(options.essais):
            for programme in options.programmes:
                premiere, stable = mesurer(ecran, programme, options.partie, environnement, attendues[programme], vide)
                temps[programme][0].append(premiere)
                temps[programme][1].append(stable)
    for programme, (premieres, stables) in temps.items():
        print(f"{programme} : première image {statistics.median(premieres):.1f} ms, "
              f"image stable {statistics.median(stables):.1f} ms (médianes de {options.essais})")


if __name__ == "__main__":
    main()
