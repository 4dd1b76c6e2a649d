// The host's records, as far as the plug-ins use them. The layout is our own: to build for After Effects
// itself, replace this one file with the vendor's SDK. The names are meant to be the host's, except those
// marked "Our name", whose uses must change with it.
#pragma once

#include <cstdint>

#pragma pack(push, 2)

using PF_Err = int32_t;
enum : PF_Err { PF_Err_NONE = 0, PF_Err_OUT_OF_MEMORY = 4, PF_Err_BAD_CALLBACK_PARAM = 516 };

using PF_Cmd = int32_t;
// Unnumbered commands count up from the one before, so a command inserted in the middle shifts all
// that follow. The assertions at the end of the file pin 4, 11 and 15.
enum : PF_Cmd {
  PF_Cmd_ABOUT = 0,
  PF_Cmd_GLOBAL_SETUP = 1,
  PF_Cmd_GLOBAL_SETDOWN = 3,
  PF_Cmd_PARAMS_SETUP,
  PF_Cmd_SEQUENCE_SETUP,
  PF_Cmd_SEQUENCE_RESETUP,
  PF_Cmd_SEQUENCE_FLATTEN,
  PF_Cmd_SEQUENCE_SETDOWN,
  PF_Cmd_DO_DIALOG,
  PF_Cmd_FRAME_SETUP,
  PF_Cmd_RENDER,
  PF_Cmd_FRAME_SETDOWN,
  PF_Cmd_USER_CHANGED_PARAM,
  PF_Cmd_UPDATE_PARAMS_UI,
  PF_Cmd_EVENT,
};

enum { PF_Stage_RELEASE = 3 };
// Packs the parts into one number without masking them, so each must fit its field: 4 bits for
// minor and bug, 2 for stage and 9 for build. 1.2.0, release, build 1 is 524288 + 65536 + 1536 + 1
// = 591361.
constexpr uint32_t PF_VERSION(uint32_t major, uint32_t minor, uint32_t bug, uint32_t stage, uint32_t build) {
  return major << 19 | minor << 15 | bug << 11 | stage << 9 | build;
}

using PF_OutFlags = int32_t;
// One bit each, to be combined with a bitwise or.
enum : PF_OutFlags {
  PF_OutFlag_NON_PARAM_VARY = 1 << 2,
  PF_OutFlag_SEQUENCE_DATA_NEEDS_FLATTENING = 1 << 4,
  PF_OutFlag_USE_OUTPUT_EXTENT = 1 << 6,
  PF_OutFlag_PIX_INDEPENDENT = 1 << 10,
  PF_OutFlag_CUSTOM_UI = 1 << 15,
  PF_OutFlag_DEEP_COLOR_AWARE = 1 << 25,
  PF_OutFlag_SEND_UPDATE_PARAMS_UI = 1 << 26,
};

using PF_Fixed = int32_t;  // 16.16
using PF_ProgPtr = struct PF_ProgressInfo*;

// Pixels

enum { PF_MAX_CHAN8 = 255, PF_MAX_CHAN16 = 32768 };
enum { PF_WorldFlag_DEEP = 1 << 0 };
enum { PF_Quality_LO, PF_Quality_HI };

// Alpha comes first, as in the host's Pixel, and not last as in many other layouts.
struct PF_Pixel {
  uint8_t alpha, red, green, blue;
};

enum { PF_LayerDefault_NONE = 0 };

struct PF_LayerDef {
  int32_t world_flags;
  // Typed for 8 bits, but in a deep world each pixel takes 8 bytes of 16-bit channels, so the
  // pointer must be cast before it is indexed.
  PF_Pixel* data;
  // The step from one row to the next, in bytes. It may exceed the width times the size of a
  // pixel, so rows must not be treated as contiguous.
  int32_t rowbytes;
  int32_t width;
  int32_t height;
  // Spelled this way here and below because `default` is a C++ keyword.
  int32_t dephault;
};
using PF_EffectWorld = PF_LayerDef;

// Parameters

using PF_ParamType = int32_t;
// Numbered from 0 in this order, and param_type holds these numbers, so a new type in the middle
// would renumber the rest.
enum : PF_ParamType {
  PF_Param_LAYER,
  PF_Param_FIX_SLIDER,
  PF_Param_ANGLE,
  PF_Param_CHECKBOX,
  PF_Param_COLOR,
  PF_Param_POINT,
  PF_Param_POPUP,
  PF_Param_NO_DATA,
  PF_Param_GROUP_START,
  PF_Param_GROUP_END,
};

enum { PF_PUI_CONTROL = 1 << 1, PF_PUI_DISABLED = 1 << 5 };
enum { PF_ParamFlag_COLLAPSE_TWIRLY = 1 << 5 };

struct PF_FixedSliderDef {
  // In 16.16, like the limits below: 1.5 is stored as 98304.
  PF_Fixed value;
  char value_str[32];
  char value_desc[32];
  PF_Fixed valid_min, valid_max;
  PF_Fixed slider_min, slider_max;
  PF_Fixed dephault;
  int16_t precision;
  int16_t display_flags;
};

struct PF_AngleDef {
  PF_Fixed value, dephault;
};

struct PF_CheckBoxDef {
  int32_t value;
  uint8_t dephault;
  // The record holds only the pointer, not the text.
  const char* nameptr;  // Our name.
};

struct PF_ColorDef {
  PF_Pixel value, dephault;
};

struct PF_PointDef {
  PF_Fixed x_value, y_value;
  uint8_t restrict_bounds;
  PF_Fixed x_dephault, y_dephault;
};

struct PF_PopupDef {
  int32_t value;
  int16_t num_choices;
  int16_t dephault;
  const char* namesptr;  // Our name.
};

// Has no tag of its own; param_type in PF_ParamDef tells which member is meant.
union PF_ParamDefUnion {
  PF_FixedSliderDef fd;  // The largest member comes first, so that `= {}` clears the whole union.
  PF_LayerDef ld;
  PF_AngleDef ad;
  PF_CheckBoxDef bd;
  PF_ColorDef cd;
  PF_PointDef td;
  PF_PopupDef pd;
};

struct PF_ParamDef {
  union {
    int32_t id;
  } uu;
  int32_t ui_flags;
  int16_t ui_width, ui_height;
  PF_ParamType param_type;
  // The terminating zero is included, which leaves 31 characters.
  char name[32];
  int32_t flags;
  int32_t reserved;  // Our name.
  PF_ParamDefUnion u;
};

struct PF_UserChangedParamExtra {
  int32_t param_index;
};

// Custom controls and their events

enum { PF_CustomEFlag_COMP = 1 << 0, PF_CustomEFlag_LAYER = 1 << 1, PF_CustomEFlag_EFFECT = 1 << 2 };

struct PF_CustomUIInfo {
  int32_t events;
  int32_t comp_ui_width, comp_ui_height, comp_ui_alignment;
  int32_t layer_ui_width, layer_ui_height, layer_ui_alignment;
  int32_t preview_ui_width, preview_ui_height, preview_ui_alignment;
};

enum { PF_Window_COMP, PF_Window_LAYER, PF_Window_EFFECT };
enum { PF_Event_DO_CLICK = 2, PF_Event_DRAW = 4, PF_Event_IDLE = 7, PF_Event_ADJUST_CURSOR = 9 };
enum { PF_EI_DONT_DRAW = 1 << 0 };

// The vertical coordinate comes first, so {10, 20} is row 10, column 20. PF_Rect likewise starts
// with its top.
struct PF_Point {
  int16_t v, h;
};

struct PF_Rect {
  int16_t top, left, bottom, right;
};

struct PF_Context {
  int32_t w_type;
  void* cgrafptr;
};

struct PF_EventExtra {
  // A pointer to a pointer: the context is reached by dereferencing twice.
  PF_Context** contextH;
  int32_t e_type;
  // The members overlap, so only the one that suits e_type may be read.
  union {
    struct {
      PF_Rect update_rect;
    } draw;
    struct {
      PF_Point screen_point;
    } do_click, adjust_cursor;
  } u;
  struct {
    int32_t index;
  } effect_win;
  int32_t evt_in_flags;
};

// Callbacks and suites

struct PF_InteractCallbacks {
  // Fills the caller's `param`; checkin_param takes the same record back.
  PF_Err (*checkout_param)(PF_ProgPtr effect_ref, int32_t index, int32_t time, int32_t step, uint32_t scale,
                           PF_ParamDef* param);
  PF_Err (*checkin_param)(PF_ProgPtr effect_ref, PF_ParamDef* param);
  PF_Err (*add_param)(PF_ProgPtr effect_ref, int32_t index, PF_ParamDef* def);
  PF_Err (*register_ui)(PF_ProgPtr effect_ref, PF_CustomUIInfo* info);
};

enum { PF_PlatData_MAIN_WND = 0 };

struct PF_UtilCallbacks {
  char* (*copy_string)(char* destination, const char* source);  // Our name; used through PF_STRCPY alone.
  PF_Err (*get_platform_data)(PF_ProgPtr effect_ref, int32_t which, void* data);
  PF_Err (*get_device_context)(PF_ProgPtr effect_ref, void* cgrafptr, int32_t which,
                               void* context);  // Our name.
};

// Expects `in_data` in scope.
#define PF_STRCPY(destination, source) in_data->utils->copy_string(destination, source)

struct SPBasicSuite {
  // The suite comes back through the last argument as an untyped pointer, which the caller casts
  // to the struct that matches the name and version.
  int32_t (*AcquireSuite)(const char* name, int32_t version, const void** suite);
  int32_t (*ReleaseSuite)(const char* name, int32_t version);
};

inline constexpr char kPFParamUtilsSuite[] = "PF Param Utils Suite";

struct PF_ParamUtilsSuite1 {
  PF_Err (*PF_UpdateParamUI)(PF_ProgPtr effect_ref, int32_t index, const PF_ParamDef* def);
};

// What every command is handed

struct PF_InData {
  // Held by value, while `utils` is a pointer: it is in_data->inter.add_param, but
  // in_data->utils->copy_string.
  PF_InteractCallbacks inter;
  PF_UtilCallbacks* utils;
  PF_ProgPtr effect_ref;
  int32_t quality;
  int32_t current_time;
  int32_t local_time_step;
  uint32_t time_scale;
  int32_t width, height;  // Of the layer at full resolution.
  void* sequence_data;
  SPBasicSuite* pica_basicP;
};

struct PF_OutData {
  uint32_t my_version;
  int32_t num_params;
  void* sequence_data;
  PF_OutFlags out_flags;
};

#pragma pack(pop)

// The slider makes up the union's 92 bytes: 4 + 32 + 32 + 16 + 4 + 4. The fields before the union
// add 56, which makes 148. A changed field or packing fails here rather than at run time.
static_assert(sizeof(PF_ParamDef) == 148 && sizeof(PF_ParamDefUnion) == 92);
// An alignment of 2 shows that the packing took effect; without it these records would be aligned
// to at least 4.
static_assert(alignof(PF_InData) == 2 && alignof(PF_OutData) == 2 && alignof(PF_ParamDef) == 2 &&
              alignof(PF_EffectWorld) == 2 && alignof(PF_EventExtra) == 2 && alignof(PF_CustomUIInfo) == 2);
static_assert(PF_Cmd_PARAMS_SETUP == 4 && PF_Cmd_RENDER == 11 && PF_Cmd_EVENT == 15);
static_assert(PF_Window_EFFECT == 2);
