// A tool source that reaches across into the window.

#include "ui/echiquier.h"
