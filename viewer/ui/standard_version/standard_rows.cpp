#include "viewer/ui/standard_version/standard_rows.h"

namespace rv::viewer {

std::array<StandardRow, 2> StandardRows(const detection::VersionCodes& codes) {
  // A non-zero IndexC selects the construction row and IndexD is ignored; the service standard is
  // named only when IndexC is zero.
  StandardRow management = codes.IndexC != 0
                               ? StandardRow{"工事情報:", detection::IndexCName(codes.IndexC)}
                               : StandardRow{"業務情報:", detection::IndexDName(codes.IndexD)};
  return {management, StandardRow{"写真情報:", detection::PhotoName(codes.Photo)}};
}

}  // namespace rv::viewer
