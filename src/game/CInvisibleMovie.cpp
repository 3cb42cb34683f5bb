/*
 * Hides the clip in the constructor body, after the base takes the name.
 */
#include "CInvisibleMovie.h"

#include <utility>

CInvisibleMovie::CInvisibleMovie(std::string name) : cVectorClip(std::move(name)) { setVisible(false); }
