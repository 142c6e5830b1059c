// Walks the structured fields of a file from a given field on, through the
// decoder's framing, for the readers of pages and form definitions.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace quillmark {

// Called with each field's identifier, its bytes as framed (length bytes
// first) and its file position; the walk goes on while it returns true.
using FieldVisitor = std::function<bool(std::uint32_t id, std::span<const std::uint8_t> field, std::int64_t lngPosition)>;

// Visits the field at file position lngBegin and those after it, at most
// lngLimit fields. A file that cannot be opened or read (gone, shorter than
// it was) ends the walk quietly.
void WalkFieldsFrom(const std::string& strPath, std::int64_t lngBegin, std::int64_t lngLimit, const FieldVisitor& visit);

// Visits the fields of a whole file from its first field on, in whatever
// framing the decoder recognises, at most lngLimit. A file that cannot be
// opened or read ends the walk quietly; a field that the file holds only in
// part ends it too.
void WalkFile(const std::string& strPath, std::int64_t lngLimit, const FieldVisitor& visit);

// Visits the fields of bytes in X'5A' framing (as a resource resolver gives
// them), at most lngLimit; positions are offsets into the bytes. A field cut
// short or a byte other than X'5A' where a field should begin ends the walk.
void WalkFieldsIn(std::span<const std::uint8_t> bytes, std::int64_t lngLimit, const FieldVisitor& visit);

}  // namespace quillmark
