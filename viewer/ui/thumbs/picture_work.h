// The work of one grid cell's picture, done on a worker thread: read the cached reduction, or
// reduce the photograph into the cache, or read the photograph itself at the size of its
// cell. Files come from deliveries and may be cut short, empty, of another kind than their
// name says, or claim a size no memory holds: each of these gives no picture, never a crash.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <string>
#include <string_view>

#include "viewer/ui/shared/view_modes.h"

namespace rv::viewer::thumbs {

// The cache file of a photograph in mode, in the work folder: PHOTO/PIC/base.TNS for the
// thumbnails, base.TNM for two or three per row; empty for the modes that keep no cache
// (one photograph, the detail list) and for a file name that would leave that folder.
std::string CacheFileOf(std::string_view workFolder, std::string_view picFileName, ViewMode mode);

struct PictureWork {
  enum class Source {
    kCacheFile,     // source is a cache file made earlier
    kReduceToCache, // source is the photograph: reduce it to box and save it as cacheFile
    kPhotograph,    // source is the photograph, read at the size of its cell
  };
  Source kind = Source::kCacheFile;
  QString source;
  QString cacheFile;
  int box = 0;   // pixels: the square a cached picture fits into
  QSize cell;    // pixels: a cell of modes 1, 2, 3 (the picture is fitted to it); empty in mode 6
};

struct PictureOutcome {
  QImage picture;               // null: the cell stays without a picture
  bool cacheWriteFailed = false;
  QString failedFile;           // the cache file that could not be written
};

PictureOutcome MakePicture(const PictureWork& work);

// Reads the image file at path reduced so that it fits a square of side box (box 0: into
// fitInto, aspect kept), decoding a JPEG at a reduced scale from its own pixels. Null for a
// file that is missing, unreadable, of another format than its name says, or too large.
QImage ReadReduced(const QString& path, int box, QSize fitInto = {});

}  // namespace rv::viewer::thumbs
