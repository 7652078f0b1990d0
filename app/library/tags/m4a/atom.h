#pragma once
// One node of the atom tree of an M4A (MP4) file.
//
// Names are the 4 raw bytes of the file, each taken as one character 0-255:
// the iTunes title atom is "\xA9" "nam" (4 bytes), not the UTF-8 "©nam".
// Use atomNameToUtf8 to show a name.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/tags/m4a/atom_data.h"

namespace tw {

class Atom {
 public:
  // Throws M4aException "Atoms must have name length of 4".
  explicit Atom(std::string name, Atom* parent = nullptr);
  ~Atom();
  Atom(const Atom&) = delete;
  Atom& operator=(const Atom&) = delete;

  const std::string& name() const { return name_; }
  Atom* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Atom>>& children() const { return children_; }
  // Bytes between the 8-byte header and the children: "meta" carries a
  // version-and-flags word there.
  std::size_t headerOffset() const { return headerOffset_; }

  // Bytes of the payload that were not split into children.
  const std::optional<AtomData>& data() const { return data_; }
  void setData(AtomData data) { data_ = std::move(data); }
  // The whole payload after the header offset, whatever it was split into.
  const std::optional<AtomData>& content() const { return content_; }
  void setContent(AtomData content) { content_ = std::move(content); }

  // Walks a dotted path ("moov.udta"), adding missing atoms; the last one.
  Atom& ensureChild(std::string_view path);
  // Index of the first child with that name, -1 when there is none.
  int getChildIdx(std::string_view name) const;
  bool hasChild(std::string_view name) const { return getChildIdx(name) >= 0; }
  // The first child with that name, nullptr when there is none.
  Atom* getChild(std::string_view name) const;
  Atom& addChild(std::string name);
  // Drops every child, as when the payload is replaced by a leaf.
  void removeChildren() { children_.clear(); }

 private:
  std::string name_;
  Atom* parent_;
  std::vector<std::unique_ptr<Atom>> children_;
  std::optional<AtomData> data_;
  std::optional<AtomData> content_;
  std::size_t headerOffset_;
};

// A name with each character encoded as UTF-8 ("\xA9" "nam" -> "©nam").
std::string atomNameToUtf8(std::string_view name);

}  // namespace tw
