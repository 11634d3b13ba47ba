// What an XML photo reader takes from the elements of the photo file: one photo record from a
// "写真情報" element, the construction columns from a "工事情報" element. Both walk the
// element tree of the file's edition, so one reading serves editions 01, 02 and 03.
#pragma once

#include "common/models/element_tree.h"
#include "common/records/pic_info2.h"
#include "platform/xml.h"
#include "viewer/import/photo/photo_writer.h"
#include "viewer/import/photo/rich_text.h"

namespace rv::import {

// The photo described by photo (defined by definition), its values cut to their columns and
// the rich-text members formatted in fonts. picid stays 0 for a serial number that is no
// number.
records::CPicInfo2 ReadPhotoRecord(const xml::Node& photo,
                                   const models::ElementTree::Element& definition,
                                   const RichTextFonts& fonts);

// The "tManageInfo" columns of a construction block, in document order (a later value of a
// column replaces an earlier one).
ManageValues ReadConstructionValues(const xml::Node& block,
                                    const models::ElementTree::Element& definition);

}  // namespace rv::import
