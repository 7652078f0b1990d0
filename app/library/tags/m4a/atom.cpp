/*
 * Builds and walks the in-memory atom tree. Each Atom owns its children through unique_ptr and
 * keeps a raw pointer back to its parent. Lookups by name return the first match, and ensureChild
 * adds along a dotted path whatever the lookups do not find.
 */
#include "library/tags/m4a/atom.h"

#include "library/tags/m4a/m4a_exception.h"

namespace tw {

Atom::Atom(std::string name, Atom* parent)
    : name_(std::move(name)), parent_(parent), headerOffset_(name_ == "meta" ? 4 : 0) {
  if (name_.size() != 4) throw M4aException("Atoms must have name length of 4");
}

Atom::~Atom() {
  // Crafted files can nest atoms hundreds of thousands deep: release the
  // tree without recursing.
  std::vector<std::unique_ptr<Atom>> pending = std::move(children_);
  while (!pending.empty()) {
    std::unique_ptr<Atom> atom = std::move(pending.back());
    pending.pop_back();
    // The children of each popped atom are moved out before it is destroyed, so its own destructor
    // finds nothing to recurse into.
    for (auto& child : atom->children_) pending.push_back(std::move(child));
    atom->children_.clear();
  }
}

Atom& Atom::ensureChild(std::string_view path) {
  Atom* atom = this;
  while (true) {
    std::size_t dot = path.find('.');
    std::string_view name = path.substr(0, dot);
    Atom* child = atom->getChild(name);
    // An empty segment, as in "moov..udta", reaches addChild with a name of length 0, which
    // throws.
    atom = child ? child : &atom->addChild(std::string(name));
    if (dot == std::string_view::npos) return *atom;
    path.remove_prefix(dot + 1);
  }
}

int Atom::getChildIdx(std::string_view name) const {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i]->name_ == name) return static_cast<int>(i);
  }
  return -1;
}

Atom* Atom::getChild(std::string_view name) const {
  int idx = getChildIdx(name);
  return idx < 0 ? nullptr : children_[static_cast<std::size_t>(idx)].get();
}

Atom& Atom::addChild(std::string name) {
  children_.push_back(std::make_unique<Atom>(std::move(name), this));
  return *children_.back();
}

std::string atomNameToUtf8(std::string_view name) {
  std::string out;
  for (char ch : name) {
    auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      // Each byte from 0x80 to 0xFF becomes two UTF-8 bytes. For example, 0xA9 gives 0xC2 0xA9.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace tw
