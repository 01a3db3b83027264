#include "rules/mat.h"

#include <algorithm>

#include "rules/generateur.h"

namespace pionvert {
namespace {

// The other side to move, on the board turned into its view, for as long as the guard lives.
class VueAdverse {
 public:
  explicit VueAdverse(Partie& partie) : partie_(partie) { tourner(); }
  ~VueAdverse() { tourner(); }
  VueAdverse(const VueAdverse&) = delete;
  VueAdverse& operator=(const VueAdverse&) = delete;

 private:
  void tourner() {
    partie_.trait = static_cast<Entier>(-partie_.trait);
    std::reverse(partie_.plateau.begin(), partie_.plateau.end());
  }
  Partie& partie_;
};

}  // namespace

Entier test_du_mat(Partie& partie) {
  const VueAdverse vue(partie);
  return regles::a_un_coup_legal(partie) ? FAUX : VRAI;
}

}  // namespace pionvert
