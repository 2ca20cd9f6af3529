// The obstacle kinds and the bring-down piece, for the factory and the skills that need them all.
#pragma once

#include "puzzle/pieces/BigPlateBlock.h"
#include "puzzle/pieces/BoxBlock.h"
#include "puzzle/pieces/BringdownBlock.h"
#include "puzzle/pieces/BubbleBlock.h"
#include "puzzle/pieces/GamchoBlock.h"
#include "puzzle/pieces/JackInTheBoxBlock.h"
#include "puzzle/pieces/ShieldBlock.h"
#include "puzzle/pieces/WoodBlock.h"
