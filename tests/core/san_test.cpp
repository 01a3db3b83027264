// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "position_fen.h"
#include "rules/lecture_san.h"
#include "rules/san_du_coup.h"

namespace pionvert {
namespace {

using essai::case_nommee;
using essai::jouable;

Coup coup_nomme(const Partie& partie, const std::string& depart, const std::string& arrivee, Entier promue = 0) {
  return {case_nommee(partie, depart), case_nommee(partie, arrivee), promue};
}

// The SAN with its suffix, the suffix from the commit itself.
std::string san_complet(Partie partie, const Coup& coup, Langue langue) {
  std::string texte = san_sans_suffixe(partie, coup, langue);
  const ResultatCoup resultat = valider_coup(partie, coup);
  EXPECT_FALSE(resultat.refus) << texte;
  return texte + suffixe_san(resultat.verdict);
}

struct CasEcriture {
  const char* nom;
  const char* fen;
  const char* depart;
  const char* arrivee;
  Entier promue;
  const char* anglais;
  const char* francais;
};

class EcritureSan : public ::testing::TestWithParam<CasEcriture> {};

TEST_P(EcritureSan, CommeLeStandard) {
  const CasEcriture& cas = GetParam();
  const Partie partie = jouable(cas.fen);
  const Coup coup = coup_nomme(partie, cas.depart, cas.arrivee, cas.promue);
  EXPECT_EQ(san_complet(partie, coup, Langue::anglais), cas.anglais);
  EXPECT_EQ(san_complet(partie, coup, Langue::francais), cas.francais);
}

constexpr const char* depart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq";
constexpr const char* deux_cavaliers = "4k3/8/8/8/8/8/8/1N2KN2 w - -";
constexpr const char* deux_tours_colonne = "4k3/8/8/R7/8/8/8/R3K3 w - -";
constexpr const char* trois_dames = "4k3/8/8/8/8/Q7/8/Q1Q1K3 w - -";
constexpr const char* cavalier_cloue = "4k3/8/8/b7/8/2N5/8/4K1N1 w - -";
constexpr const char* cavaliers_noirs = "rnbqkb1r/ppp1pppp/5n2/3p4/8/8/PPPPPPPP/RNBQKBNR b KQkq";
constexpr const char* roques = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq";
constexpr const char* roques_noirs = "r3k2r/8/8/8/8/8/8/R3K2R b KQkq";
constexpr const char* promotion = "3r3k/4P3/8/8/8/8/8/4K3 w -";
constexpr const char* promotion_mat = "r6k/1P4pp/8/8/8/8/8/K7 w -";
constexpr const char* en_passant = "4k3/8/8/3pP3/8/8/8/4K3 w - d6";
constexpr const char* berger = "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq";

INSTANTIATE_TEST_SUITE_P(
    Coups, EcritureSan,
    ::testing::Values(CasEcriture{"pion", depart, "e2", "e4", 0, "e4", "e4"},
                      CasEcriture{"cavalier", depart, "g1", "f3", 0, "Nf3", "Cf3"},
                      CasEcriture{"deux_cavaliers_par_la_colonne", deux_cavaliers, "b1", "d2", 0, "Nbd2", "Cbd2"},
                      CasEcriture{"deux_tours_par_la_rangee", deux_tours_colonne, "a1", "a3", 0, "R1a3", "T1a3"},
                      CasEcriture{"deux_tours_seule_l_une_atteint", deux_tours_colonne, "a5", "b5", 0, "Rb5", "Tb5"},
                      CasEcriture{"trois_dames_par_les_deux", trois_dames, "a1", "b2", 0, "Qa1b2", "Da1b2"},
                      CasEcriture{"trois_dames_par_la_colonne", trois_dames, "c1", "b2", 0, "Qcb2", "Dcb2"},
                      CasEcriture{"trois_dames_par_la_rangee", trois_dames, "a3", "b2", 0, "Q3b2", "D3b2"},
                      CasEcriture{"cavalier_cloue_ne_compte_pas", cavalier_cloue, "g1", "e2", 0, "Ne2", "Ce2"},
                      CasEcriture{"noirs_vus_de_leur_cote", cavaliers_noirs, "b8", "d7", 0, "Nbd7", "Cbd7"},
                      CasEcriture{"petit_roque", roques, "e1", "g1", 0, "O-O", "0-0"},
                      CasEcriture{"grand_roque_noir", roques_noirs, "e8", "c8", 0, "O-O-O", "0-0-0"},
                      CasEcriture{"tour_qui_prend_avec_echec", roques, "a1", "a8", 0, "Rxa8+", "Txa8+"},
                      CasEcriture{"promotion_avec_echec", promotion, "e7", "e8", DAME, "e8=Q+", "e8=D+"},
                      CasEcriture{"sous_promotion_en_prenant", promotion, "e7", "d8", CAVALIER, "exd8=N", "exd8=C"},
                      CasEcriture{"promotion_en_prenant_mat", promotion_mat, "b7", "a8", DAME, "bxa8=Q#", "bxa8=D#"},
                      CasEcriture{"en_passant", en_passant, "e5", "d6", 0, "exd6", "exd6"},
                      CasEcriture{"mat", berger, "h5", "f7", 0, "Qxf7#", "Dxf7#"}),
    [](const auto& info) { return std::string(info.param.nom); });

const std::vector<Langue> les_deux{Langue::anglais, Langue::francais};
const std::vector<Langue> anglais{Langue::anglais};
const std::vector<Langue> francais{Langue::francais};
constexpr const char* depart_noirs = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3";

struct CasLecture {
  const char* nom;
  const char* fen;
  const char* texte;
  const std::vector<Langue>* langues;
  const char* depart;
  const char* arrivee;
  Entier promue;
};

class LectureSan : public ::testing::TestWithParam<CasLecture> {};

TEST_P(LectureSan, TrouveLeCoupLegal) {
  const CasLecture& cas = GetParam();
  Partie partie = jouable(cas.fen);
  const auto lecture = lire_san(partie, cas.texte, *cas.langues);
  ASSERT_TRUE(lecture.coup) << lecture.erreur;
  EXPECT_EQ(*lecture.coup, coup_nomme(partie, cas.depart, cas.arrivee, cas.promue));
}

INSTANTIATE_TEST_SUITE_P(
    Formes, LectureSan,
    ::testing::Values(CasLecture{"pion", depart, "e4", &les_deux, "e2", "e4", 0},
                      CasLecture{"cavalier_anglais", depart, "Nf3", &les_deux, "g1", "f3", 0},
                      CasLecture{"cavalier_francais", depart, "Cf3", &les_deux, "g1", "f3", 0},
                      CasLecture{"noirs", depart_noirs, "Nf6", &anglais, "g8", "f6", 0},
                      CasLecture{"noirs_pion", depart_noirs, "d5", &anglais, "d7", "d5", 0},
                      CasLecture{"par_la_colonne", deux_cavaliers, "Nbd2", &anglais, "b1", "d2", 0},
                      CasLecture{"par_la_rangee", deux_tours_colonne, "T1a3", &francais, "a1", "a3", 0},
                      CasLecture{"par_les_deux", trois_dames, "Qa1b2", &anglais, "a1", "b2", 0},
                      CasLecture{"cloue_ecarte", cavalier_cloue, "Ne2", &anglais, "g1", "e2", 0},
                      CasLecture{"prise_et_echec", roques, "Rxa8+", &anglais, "a1", "a8", 0},
                      CasLecture{"prise_deux_points", roques, "R:a8", &anglais, "a1", "a8", 0},
                      CasLecture{"petit_roque_lettres", roques, "O-O", &anglais, "e1", "g1", 0},
                      CasLecture{"petit_roque_zeros", roques, "0-0", &anglais, "e1", "g1", 0},
                      CasLecture{"grand_roque_noir", roques_noirs, "O-O-O", &francais, "e8", "c8", 0},
                      CasLecture{"R_seul_possible_en_anglais", roques, "Rb1", &les_deux, "a1", "b1", 0},
                      CasLecture{"R_roi_en_francais", roques, "Rf1", &francais, "e1", "f1", 0},
                      CasLecture{"promotion", promotion, "e8=Q", &anglais, "e7", "e8", DAME},
                      CasLecture{"promotion_sans_egal", promotion, "e8Q+", &anglais, "e7", "e8", DAME},
                      CasLecture{"promotion_francaise", promotion, "e8=D", &les_deux, "e7", "e8", DAME},
                      CasLecture{"sous_promotion_en_prenant", promotion, "exd8=N", &anglais, "e7", "d8", CAVALIER},
                      CasLecture{"tour_promue_en_anglais", promotion, "e8=R", &les_deux, "e7", "e8", TOUR},
                      CasLecture{"en_passant", en_passant, "exd6", &anglais, "e5", "d6", 0},
                      CasLecture{"en_passant_note", en_passant, "exd6e.p.", &anglais, "e5", "d6", 0},
                      CasLecture{"annotations", berger, "Qxf7#!!", &anglais, "h5", "f7", 0},
                      CasLecture{"fou_francais", "4k3/5p2/8/8/2B5/8/8/4K3 w -", "Fxf7+", &les_deux, "c4", "f7", 0}),
    [](const auto& info) { return std::string(info.param.nom); });

struct CasRefus {
  const char* nom;
  const char* fen;
  const char* texte;
  const std::vector<Langue>* langues;
  const char* message;
};

class RefusSan : public ::testing::TestWithParam<CasRefus> {};

TEST_P(RefusSan, DitPourquoi) {
  const CasRefus& cas = GetParam();
  Partie partie = jouable(cas.fen);
  const auto lecture = lire_san(partie, cas.texte, *cas.langues);
  EXPECT_FALSE(lecture.coup);
  EXPECT_EQ(lecture.erreur, cas.message);
}

INSTANTIATE_TEST_SUITE_P(
    Fautes, RefusSan,
    ::testing::Values(CasRefus{"illegal", depart, "Ne5", &anglais,
                               "le coup « Ne5 » n'est pas légal dans cette position"},
                      CasRefus{"illisible", depart, "Zz9", &les_deux, "coup illisible : « Zz9 »"},
                      CasRefus{"lettre_de_l_autre_langue", depart, "Cf3", &anglais, "coup illisible : « Cf3 »"},
                      CasRefus{"roi_promu", promotion, "e8=K", &anglais, "coup illisible : « e8=K »"},
                      CasRefus{"ambigu", deux_cavaliers, "Nd2", &anglais,
                               "le coup « Nd2 » est ambigu : il peut désigner Cb1-d2 ou Cf1-d2"},
                      CasRefus{"ambigu_entre_trois", trois_dames, "Qb2", &anglais,
                               "le coup « Qb2 » est ambigu : il peut désigner Da3-b2, Da1-b2 ou Dc1-b2"},
                      CasRefus{"R_roi_ou_tour", roques, "Rf1", &les_deux,
                               "le coup « Rf1 » est ambigu : il peut désigner Th1-f1 ou Re1-f1"},
                      CasRefus{"promotion_sans_piece", promotion, "e8", &anglais,
                               "le coup « e8 » est une promotion : nommez la pièce choisie, par exemple e8=Q"},
                      CasRefus{"promotion_sans_piece_en_francais", promotion, "e8+", &francais,
                               "le coup « e8+ » est une promotion : nommez la pièce choisie, par exemple e8=D"},
                      CasRefus{"promotion_qui_n_en_est_pas", depart, "e4=Q", &anglais,
                               "le coup « e4=Q » n'est pas légal dans cette position"},
                      CasRefus{"prise_de_pion_sans_sa_colonne", "4k3/8/8/3p4/4P3/8/8/4K3 w -", "d5", &anglais,
                               "le coup « d5 » n'est pas légal dans cette position"},
                      CasRefus{"en_passant_sans_sa_colonne", en_passant, "d6", &anglais,
                               "le coup « d6 » n'est pas légal dans cette position"},
                      CasRefus{"roque_perdu", "r3k2r/8/8/8/8/8/8/R3K2R w Qkq", "O-O", &anglais,
                               "le coup « O-O » n'est pas légal dans cette position"}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace pionvert
