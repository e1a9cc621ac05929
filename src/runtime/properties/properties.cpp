/*
 * Reads and writes numbered properties of a unit found by window id and unit id, passing each
 * value as a 64-bit payload. A menu-item unit keeps its caption and flags in its record, and a
 * change to either has the window object rebuild its menu bar. For other units, indices 0 to 7 are
 * kept in the record and mirrored onto the live object when one exists. Indices from 8 on belong
 * to the unit's kind and go only to a loaded object, converted by their declared type. Payloads
 * carry integers in their low 32 bits, and texts or byte arrays as block pointers.
 */
#include "properties/properties.h"

#include "form/runtime_error.h"
#include "form/runtime_state.h"
#include "form/runtime_texts.h"
#include "form/unit_object.h"
#include "values/byte_array.h"
#include "values/memory_service.h"

namespace pellomi {
namespace {

bool IsByteType(PropertyType type) {
  switch (type) {
    case PropertyType::kFont:
    case PropertyType::kPicture:
    case PropertyType::kIcon:
    case PropertyType::kCursor:
    case PropertyType::kBytes:
      return true;
    default:
      return false;
  }
}

// The payload's low bits hold a pointer to a zero-terminated text, or zero for none.
const char* PayloadText(std::uint64_t payload) {
  return reinterpret_cast<const char*>(static_cast<std::uintptr_t>(payload));
}

struct Target {
  WindowEntry* entry;
  UnitRecord* unit;
};

Target FindTarget(WindowId window, UnitId unit) {
  WindowEntry* entry = Runtime().store.Find(window);
  if (entry == nullptr) ReportRuntimeError(texts::kPropertyWindowMissing, 0, window, unit);
  UnitRecord* record = TemplateStore::FindUnit(TemplateStore::Units(*entry), unit);
  // The program never names a unit its window lacks; treat it like a missing object.
  if (record == nullptr) ReportRuntimeError(texts::kUnitObjectMissing, 0, window, unit);
  return {entry, record};
}

std::uint64_t PointerPayload(const void* block) {
  return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(block));
}

std::uint64_t TextPayload(const std::string& text) {
  // An empty text becomes a null payload, which readers treat as empty, so no block is allocated
  // for it.
  return text.empty() ? 0 : PointerPayload(CopyTextToBlock(text.c_str()));
}

void SetMenuItemProperty(WindowEntry& entry, UnitRecord& unit, int index, std::uint64_t payload) {
  MenuItemData& menu = unit.menu;
  if (index == kMenuPropCaption) {
    const char* text = PayloadText(payload);
    std::string caption = text == nullptr ? std::string() : std::string(text);
    // An unchanged caption, like an unchanged flag set below, returns before the menu bar is
    // rebuilt.
    if (caption == menu.caption) return;
    menu.caption = std::move(caption);
  } else if (index >= kMenuPropChecked && index <= kMenuPropVisible) {
    // Only the low 32 bits decide the boolean, so a payload of 0x100000000 writes false.
    std::uint32_t flags =
        MenuFlagsAfterWrite(menu.flags, index, static_cast<std::uint32_t>(payload) != 0);
    if (flags == menu.flags) return;
    menu.flags = flags;
  } else {
    return;
  }
  if (entry.object != nullptr) entry.object->RebuildMenuBar();
}

std::uint64_t GetMenuItemProperty(const UnitRecord& unit, int index) {
  if (index == kMenuPropCaption) return TextPayload(unit.menu.caption);
  // Indices other than the caption and the three flags read as 0 through MenuFlagProperty's
  // default case.
  return MenuFlagProperty(unit.menu.flags, index) ? 1 : 0;
}

std::uint64_t PayloadOf(const PropertyValue& value) {
  switch (value.type) {
    case PropertyType::kText:
    case PropertyType::kFileName:
      return TextPayload(value.text);
    default:
      if (IsByteType(value.type)) return PointerPayload(NewByteArrayBlock(value.bytes));
      // Other types return their 32-bit integer zero-extended, so -1 becomes 0xFFFFFFFF in the low
      // half with 0 above it.
      return static_cast<std::uint32_t>(value.integer);
  }
}

}  // namespace

std::int32_t ClampPosition(std::int32_t value) {
  if (value > kGeometryLimit) return kGeometryLimit;
  if (value < -kGeometryLimit) return -kGeometryLimit;
  return value;
}

std::int32_t ClampExtent(std::int32_t value) {
  if (value > kGeometryLimit) return kGeometryLimit;
  return value < 0 ? 0 : value;
}

std::uint32_t MenuFlagsAfterWrite(std::uint32_t flags, int index, bool value) {
  switch (index) {
    case kMenuPropChecked:
      return value ? flags | kMenuChecked : flags & ~kMenuChecked;
    case kMenuPropDisabled:
      return value ? flags | kMenuDisabled : flags & ~kMenuDisabled;
    case kMenuPropVisible:  // stored inverted: the bit means hidden
      return value ? flags & ~kMenuHidden : flags | kMenuHidden;
    default:
      return flags;
  }
}

bool MenuFlagProperty(std::uint32_t flags, int index) {
  switch (index) {
    case kMenuPropChecked:
      return (flags & kMenuChecked) != 0;
    case kMenuPropDisabled:
      return (flags & kMenuDisabled) != 0;
    case kMenuPropVisible:
      // Visible reads true while the hidden bit is clear.
      return (flags & kMenuHidden) == 0;
    default:
      return false;
  }
}

PropertyValue ConvertPayload(PropertyType type, std::uint64_t payload) {
  PropertyValue value;
  value.type = type;
  if (type == PropertyType::kText || type == PropertyType::kFileName) {
    const char* text = PayloadText(payload);
    if (text != nullptr) value.text = text;
  } else if (IsByteType(type)) {
    value.bytes =
        BytesOfByteArrayBlock(reinterpret_cast<const void*>(static_cast<std::uintptr_t>(payload)));
  } else if (type == PropertyType::kBoolean) {
    value.integer = static_cast<std::uint32_t>(payload) != 0 ? 1 : 0;
  } else {
    // Signed types take the low 32 bits as a two's-complement value, so a payload of 0xFFFFFFFF
    // reads as -1.
    value.integer = static_cast<std::int32_t>(static_cast<std::uint32_t>(payload));
  }
  return value;
}

namespace {

// Left, top, width or height (indices 0 to 3): clamped into the record, then onto the live
// object with the other three as they are now.
void SetGeometry(UnitRecord& record, UnitObject* object, int index, std::int32_t raw) {
  // Width and height clamp to 0..32627, while left and top clamp to -32627..32627; for example, a
  // width of -5 stores 0 and a left of 40000 stores 32627.
  const bool extent = index == kPropWidth || index == kPropHeight;
  const std::int32_t value = extent ? ClampExtent(raw) : ClampPosition(raw);
  // The array follows the order of kPropLeft..kPropHeight (0 to 3), so the property index picks
  // the record field directly.
  std::int32_t* const stored[] = {&record.left, &record.top, &record.width, &record.height};
  *stored[index] = value;
  if (object == nullptr) return;
  // The object's current outer rectangle supplies the other three values, so setting the width
  // keeps the object's present height and position rather than the record's.
  const UnitRect rect = object->OuterRect();
  std::int32_t now[] = {rect.left, rect.top, rect.Width(), rect.Height()};
  now[index] = value;
  if (extent) {
    object->Resize(now[kPropWidth], now[kPropHeight]);
  } else {
    object->MoveTo(now[kPropLeft], now[kPropTop]);
  }
}

}  // namespace

void SetUnitProperty(WindowId window, UnitId unit, int index, int /*arrayIndex*/,
                     std::uint64_t payload) {
  auto [entry, record] = FindTarget(window, unit);
  if (record->IsMenuItem()) {
    SetMenuItemProperty(*entry, *record, index, payload);
    return;
  }
  UnitObject* object = record->object;
  if (index >= kFirstKindProperty) {
    if (object == nullptr) ReportRuntimeError(texts::kSetPropertyNotLoaded, 0, window, unit);
    object->KindPropertyChanged(index,
                                ConvertPayload(DeclaredPropertyType(record->kind, index), payload));
    return;
  }
  // Both the integer and the flag come from the low 32 bits only.
  std::int32_t integer = static_cast<std::int32_t>(static_cast<std::uint32_t>(payload));
  bool flag = static_cast<std::uint32_t>(payload) != 0;
  switch (index) {
    case kPropLeft:
    case kPropTop:
    case kPropWidth:
    case kPropHeight:
      SetGeometry(*record, object, index, integer);
      break;
    case kPropTag: {
      const char* text = PayloadText(payload);
      record->tag = text == nullptr ? std::string() : std::string(text);
      break;
    }
    case kPropVisible:
      record->flags = flag ? record->flags | kUnitVisible : record->flags & ~kUnitVisible;
      if (object != nullptr) object->SetVisible(flag);
      break;
    case kPropDisabled:
      record->flags = flag ? record->flags | kUnitDisabled : record->flags & ~kUnitDisabled;
      // The property means disabled, so the object is enabled with its inverse.
      if (object != nullptr) object->SetEnabled(!flag);
      break;
    case kPropMousePointer:
      record->cursorData = BytesOfByteArrayBlock(
          reinterpret_cast<const void*>(static_cast<std::uintptr_t>(payload)));
      if (object != nullptr) object->CursorChanged();
      break;
    default:
      break;
  }
}

void SetTextProperty(WindowId window, UnitId unit, int index, const char* text) {
  SetUnitProperty(window, unit, index, -1, PointerPayload(text));
}

void SetBytesProperty(WindowId window, UnitId unit, int index,
                      const std::vector<std::uint8_t>& bytes) {
  // The write copies the bytes; the block stays the caller's.
  void* block = NewByteArrayBlock(bytes);
  SetUnitProperty(window, unit, index, -1, PointerPayload(block));
  ReleaseBlock(block);
}

std::uint64_t GetUnitProperty(WindowId window, UnitId unit, int index, int /*arrayIndex*/) {
  auto [entry, record] = FindTarget(window, unit);
  if (record->IsMenuItem()) return GetMenuItemProperty(*record, index);
  const UnitObject* object = record->object;
  if (index >= kFirstKindProperty) {
    if (object == nullptr) ReportRuntimeError(texts::kGetPropertyNotLoaded, 0, window, unit);
    PropertyValue value;
    value.type = DeclaredPropertyType(record->kind, index);
    // A kind property the object does not report reads as payload 0.
    if (!object->GetKindProperty(index, value)) return 0;
    return PayloadOf(value);
  }
  auto asPayload = [](std::int32_t v) { return std::uint64_t{static_cast<std::uint32_t>(v)}; };
  switch (index) {
    case kPropLeft:
      // While an object exists, its outer rectangle rather than the record gives the geometry, so
      // a moved or resized object reports where it is now.
      return asPayload(object != nullptr ? object->OuterRect().left : record->left);
    case kPropTop:
      return asPayload(object != nullptr ? object->OuterRect().top : record->top);
    case kPropWidth:
      return asPayload(object != nullptr ? object->OuterRect().Width() : record->width);
    case kPropHeight:
      return asPayload(object != nullptr ? object->OuterRect().Height() : record->height);
    case kPropTag:
      return TextPayload(record->tag);
    case kPropVisible:
      // Booleans come back as 0 or 1.
      return object != nullptr ? object->IsVisible() : (record->flags & kUnitVisible) != 0;
    case kPropDisabled:
      return object != nullptr ? !object->IsEnabled() : (record->flags & kUnitDisabled) != 0;
    case kPropMousePointer:
      // Each read allocates a new byte-array block from the record's cursor bytes.
      return PointerPayload(NewByteArrayBlock(record->cursorData));
    default:
      return 0;
  }
}

}  // namespace pellomi
