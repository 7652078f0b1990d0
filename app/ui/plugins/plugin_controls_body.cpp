/*
 * Turns a plugin's JSON list of controls into a column of input widgets. parseControls checks the
 * list first: a type error replaces the whole column with an error label, while the problems of
 * single controls are only logged. Each widget reports changes through call(), which writes the
 * new value into that control's "initial" in the shared JSON and passes a call snippet to the
 * runner from the options.
 */
#include "ui/plugins/plugin_controls_body.h"

#include <gtkmm/checkbutton.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include <gtkmm/switch.h>
#include <pangomm/attrlist.h>

#include "core/log/logger.h"
#include "plugins/controls/control_objects.h"
#include "ui/inputs/button_input.h"
#include "ui/inputs/checkbox_input.h"
#include "ui/inputs/radio_group_input.h"
#include "ui/inputs/select_input.h"
#include "ui/inputs/text_input.h"

namespace tw::ui {

namespace {

Logger logger("PluginControls: ");
using json = nlohmann::ordered_json;

// Returns the string under `key`, or `orElse` when the key is missing or not a string.
std::string textOf(const json& c, const char* key, const std::string& orElse = "") {
  auto it = c.find(key);
  return it != c.end() && it->is_string() ? it->get<std::string>() : orElse;
}

// Accepts only numbers in [0, 100000) and truncates them. For example, 12.9 gives 12, while -1,
// 100000 and NaN give nothing, since NaN fails both comparisons.
std::optional<int> numberOf(const json& c, const char* key) {
  auto it = c.find(key);
  if (it == c.end() || !it->is_number()) return std::nullopt;
  double d = it->get<double>();
  if (!(d >= 0 && d < 100000)) return std::nullopt;
  return static_cast<int>(d);
}

std::vector<InputElement> elementsOf(const json& c) {
  std::vector<InputElement> out;
  for (auto& [value, label] : controlElements(c)) out.push_back({value, label});
  return out;
}

void nameFor(Gtk::Widget& widget, const std::string& name) {
  // An empty name is skipped, so the widget keeps its default accessible name.
  if (!name.empty()) widget.get_accessible()->set_name(name);
}

}  // namespace

PluginControlsBody::PluginControlsBody(json& controls, PluginControlsOptions options)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 12), controls_(controls), options_(std::move(options)) {
  set_margin_start(16);
  set_margin_end(16);
  set_margin_top(12);
  set_margin_bottom(12);
  ControlList list;
  try {
    list = parseControls(controls_);
  } catch (const ControlsTypeError& e) {
    // At most 500 characters of the list go to the log.
    logger.error(std::string(e.what()) + ": " + controls_.dump().substr(0, 500));
    auto* label = Gtk::make_managed<Gtk::Label>(e.what());
    label->get_style_context()->add_class("tw-error-text");
    pack_start(*label, Gtk::PACK_SHRINK);
    return;
  }
  // Logged problems do not stop the build. The controls that parsed are still shown.
  for (auto& problem : list.problems) logger.error(problem);

  for (const ControlObject& c : list.controls) {
    // c.index points back into controls_, which is how call() later finds the object whose
    // "initial" it updates.
    const json& object = controls_[c.index];
    const std::string id = c.id;
    const std::size_t index = c.index;
    Gtk::Widget* widget = nullptr;
    switch (c.kind) {
      case ControlKind::textInput: {
        TextInputOptions o;
        o.initial = textOf(object, "initial");
        o.hintText = textOf(object, "hintText");
        o.label = textOf(object, "label");
        o.maxWidth = numberOf(object, "maxWidth");
        auto copy = object.find("isWithCopy");
        o.isWithCopy = copy != object.end() && copy->is_boolean() && copy->get<bool>();
        // The id and index are copied into each callback, because the callbacks run long after
        // this loop.
        o.onChanged = [this, id, index](const std::string& text) { call(id, index, json(text)); };
        auto* input = Gtk::make_managed<TextInput>(o);
        // The accessible name falls back from label to hint text to id.
        nameFor(input->entry(), o.label.empty() ? (o.hintText.empty() ? id : o.hintText) : o.label);
        widget = input;
        break;
      }
      case ControlKind::selectInput:
      case ControlKind::radioGroupInput: {
        auto elements = elementsOf(object);
        // "initial" is passed as raw JSON of any type. A missing one gives a default-constructed
        // InputValue.
        InputValue initial = object.contains("initial") ? object["initial"] : InputValue();
        auto onChoice = [this, id, index](const InputValue& value) { call(id, index, value); };
        if (c.kind == ControlKind::selectInput) {
          SelectInputOptions o;
          o.elements = elements;
          o.initial = initial;
          o.onSelect = onChoice;
          auto* select = Gtk::make_managed<SelectInput>(o);
          nameFor(*select, textOf(object, "label", id));
          widget = select;
        } else {
          RadioGroupInputOptions o;
          o.elements = elements;
          o.initial = initial;
          o.onChanged = onChoice;
          widget = Gtk::make_managed<RadioGroupInput>(o);
        }
        break;
      }
      case ControlKind::checkboxInput:
      case ControlKind::switchInput: {
        CheckboxInputOptions o;
        o.text = textOf(object, "text");
        auto initial = object.find("initial");
        // An "initial" that is not a boolean counts as off.
        o.initial = initial != object.end() && initial->is_boolean() && initial->get<bool>();
        o.isSwitch = c.kind == ControlKind::switchInput;
        o.onChanged = [this, id, index](bool value) {
          call(id, index, json(value));
          return true;
        };
        auto* box = Gtk::make_managed<CheckboxInput>(o);
        std::string name = o.text.empty() ? id : o.text;
        if (box->checkButton()) nameFor(*box->checkButton(), name);
        if (box->switchWidget()) nameFor(*box->switchWidget(), name);
        widget = box;
        break;
      }
      case ControlKind::buttonInput: {
        ButtonInputOptions o;
        o.text = textOf(object, "text", id);
        // A press sends no value, so call() leaves the JSON unchanged and only runs the snippet.
        o.onPressed = [this, id, index] { call(id, index, std::nullopt); };
        auto* button = Gtk::make_managed<ButtonInput>(o);
        button->set_halign(Gtk::ALIGN_START);
        nameFor(*button, o.text);
        widget = button;
        break;
      }
      case ControlKind::text: {
        auto* label = Gtk::make_managed<Gtk::Label>(textOf(object, "text"));
        label->set_xalign(0);
        label->set_line_wrap(true);
        label->set_selectable(false);
        // The size is absolute in device units. For example, 14 becomes 14 * PANGO_SCALE. A size
        // of 0 keeps the default font.
        if (auto size = numberOf(object, "fontSize"); size && *size > 0) {
          Pango::AttrList attrs;
          auto attr = Pango::Attribute::create_attr_size_absolute(*size * PANGO_SCALE);
          attrs.insert(attr);
          label->set_attributes(attrs);
        }
        widget = label;
        break;
      }
      case ControlKind::space: {
        auto* space = Gtk::make_managed<Gtk::Box>();
        space->set_size_request(numberOf(object, "width").value_or(0),
                                numberOf(object, "height").value_or(0));
        widget = space;
        break;
      }
    }
    pack_start(*widget, Gtk::PACK_SHRINK);
  }
}

void PluginControlsBody::call(const std::string& id, std::size_t index, std::optional<json> value) {
  // The bounds and object checks keep a write from landing outside the list. Example: turning a
  // switch on stores true in that control's "initial", so a body built again from the same JSON
  // shows it on.
  if (value && index < controls_.size() && controls_[index].is_object())
    controls_[index]["initial"] = *value;
  if (options_.runSnippet) options_.runSnippet(controlCallSnippet(options_.poolName, id, value));
}

}  // namespace tw::ui
