#pragma once

#include <QByteArray>

// QXmlStreamReader compares each attribute of a start tag with every one
// before it, so a single tag with tens of thousands of attributes, a few
// hundred kilobytes in all, keeps it busy for seconds. The update
// description needs none; a document with a start tag of more than this
// many is not read at all.
constexpr int kMaxAttributesPerTag = 64;

// Whether a start tag of the XML document carries more than maxAttributes
// attributes (counted by their "=" outside quoted values). One pass over the
// bytes; comments, processing instructions, CDATA sections and end tags are
// stepped over.
bool HasCrowdedTag(const QByteArray& document, int maxAttributes = kMaxAttributesPerTag);
