#include "rules/mat.h"

#include "rules/generateur.h"
#include "rules/trait.h"

namespace pionvert {
namespace {

// The other side to move, on the board turned into its view, for as long as the guard lives.
class VueAdverse {
 public:
  explicit VueAdverse(Partie& partie) : partie_(partie) { changer_de_camp(partie_); }
  ~VueAdverse() { changer_de_camp(partie_); }
  VueAdverse(const VueAdverse&) = delete;
  VueAdverse& operator=(const VueAdverse&) = delete;

 private:
  Partie& partie_;
};

}  // namespace

Entier test_du_mat(Partie& partie) {
  const VueAdverse vue(partie);
  return regles::a_un_coup_legal(partie) ? FAUX : VRAI;
}

}  // namespace pionvert
