/*
 * Connects the profile cells and panels to the player's current choices and to the catalogues. For
 * each kind of record, Current and Choose read and write one GameData id, and List hands out
 * mutable pointers to records rather than copies. Each cell's Draw is called from ProfileItem's
 * Initialize, after its null check, and passes the record's picture or style to the view wired in
 * Fields, doing nothing when that view is absent.
 */
#include "live/ProfileItems.h"

#include "data/GameData.h"
#include "live/AvatarResource.h"
#include "live/FrameResource.h"
#include "live/TextResource.h"
#include "live/ThemeResource.h"

namespace Pellar_Tavlin::UI {

using Data::GameData;

namespace {

// The pointers aim at the vector's own elements, so they hold only while the list neither
// reallocates nor loses elements. The non-const reference also keeps a temporary list from being
// passed in.
template <class Record>
std::vector<Record*> Pointers(std::vector<Record>& list) {
  std::vector<Record*> out;
  out.reserve(list.size());
  for (Record& r : list) out.push_back(&r);
  return out;
}

}  // namespace

std::string ProfileKind<Data::AvatarData>::Current() { return GameData::AvataID(); }
void ProfileKind<Data::AvatarData>::Choose(const Data::AvatarData& r) { GameData::AvataID(r.Guid()); }
std::vector<Data::AvatarData*> ProfileKind<Data::AvatarData>::List() {
  // Already a list of pointers, since it combines lists of different record types, so Pointers is
  // not needed.
  return Data::AvatarResource::Instance().ListAvataData();
}

std::string ProfileKind<Data::FrameData>::Current() { return GameData::FrameID(); }
void ProfileKind<Data::FrameData>::Choose(const Data::FrameData& r) { GameData::FrameID(r.Guid()); }
std::vector<Data::FrameData*> ProfileKind<Data::FrameData>::List() {
  return Pointers(Data::FrameResource::Instance().ListFrameData());
}

std::string ProfileKind<Data::ThemeData>::Current() { return GameData::ThemeID(); }
void ProfileKind<Data::ThemeData>::Choose(const Data::ThemeData& r) { GameData::ThemeID(r.Guid()); }
std::vector<Data::ThemeData*> ProfileKind<Data::ThemeData>::List() {
  return Pointers(Data::ThemeResource::Instance().ListThemeData());
}

std::string ProfileKind<Data::TextData>::Current() { return GameData::TextID(); }
void ProfileKind<Data::TextData>::Choose(const Data::TextData& r) { GameData::TextID(r.Id()); }
std::vector<Data::TextData*> ProfileKind<Data::TextData>::List() {
  return Pointers(Data::TextResource::Instance().ListTextData());
}

void AvatarItem::Fields(engine::FieldTable<AvatarItem>& t) {
  t.Ref("_image", &AvatarItem::_image);
  // Adds the lock, button and selection fields shared by the cells.
  t.Inherit<ProfileItem<Data::AvatarData>>();
}

void AvatarItem::Draw(const Data::AvatarData& record) {
  if (engine::Image* image = _image.get()) image->sprite = record.Icon();
}

void FrameItem::Fields(engine::FieldTable<FrameItem>& t) {
  t.Ref("_frameUI", &FrameItem::_frameUI);
  t.Inherit<ProfileItem<Data::FrameData>>();
}

void FrameItem::Draw(const Data::FrameData& record) {
  if (FrameUI* view = _frameUI.get()) view->UpdateModelUI(&record);
}

void ThemeItem::Fields(engine::FieldTable<ThemeItem>& t) {
  t.Ref("_image", &ThemeItem::_image);
  t.Inherit<ProfileItem<Data::ThemeData>>();
}

void ThemeItem::Draw(const Data::ThemeData& record) {
  if (engine::Image* image = _image.get()) image->sprite = record.IconUI();
}

void TextItem::Fields(engine::FieldTable<TextItem>& t) {
  // The default repeats the member's initial value in the header; keep the two alike.
  t.Ref("_textUI", &TextItem::_textUI).Field("textView", &TextItem::textView, std::string("Name"));
  t.Inherit<ProfileItem<Data::TextData>>();
}

void TextItem::Draw(const Data::TextData& record) {
  if (TextUI* view = _textUI.get()) view->UpdateText(textView, &record);
}

}  // namespace Pellar_Tavlin::UI
