// Gallery rows: the state-driven pictures.
#include "tools/effectgallery/Gallery.h"

namespace kibblet::gallery {
namespace {

const Table rows(10, {
                         // label, corgi pose, build
                     });

}  // namespace
}  // namespace kibblet::gallery
